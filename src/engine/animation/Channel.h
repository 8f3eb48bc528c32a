#pragma once

#include "core/Math.h"
#include "engine/resources/Data.h"
#include "engine/scene/Object.h"

class SceneObject;
struct Field;

/// One animated value, named from the animator's object: "scale", "Arm/turn", "CanvasGroup.alpha", "Card/Image.color".
struct Channel {
    std::string path;  ///< Empty for the animator's own object.
    const Type* type;  ///< Of the scene object, or of the component that has the field.
    const Field* field;
    bool optional = false;  ///< "Card?/scale": an animator without that object passes it over.
    Data source;

    /// From the key of a track's entry, without its "+".
    static Channel Named(std::string_view name, const Data& source);

    bool IsSameAs(const Channel& other) const { return field == other.field && path == other.path; }

    /// The object or component that carries the value below `root`; null only when optional.
    Object* Find(SceneObject& root) const;
    Vec4 Get(const Object& target) const;
    void Set(Object& target, Vec4 value) const;

    /// The value for a sampled key; a relative one is added to `rest`, or scales or turns it.
    Vec4 FromKey(Vec4 key, bool relative, Vec4 rest) const;
    Vec4 Blend(Vec4 from, Vec4 to, float t) const;

private:
    bool isTurn_ =
        false;  ///< Keyed in Euler angles so that it can spin, but carried as a quaternion so that it blends.
    bool isScale_ = false;
};
