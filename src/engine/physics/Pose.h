#pragma once

#include "engine/scene/SceneObject.h"

/// A position and a rotation, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    /// Where an object stands in the world.
    static Pose Of(const SceneObject& object) { return {object.Position(), object.Rotation()}; }
    static Pose Blend(const Pose& from, const Pose& to, float t) {
        return from == to ? to : Pose{Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
    }

    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    /// Takes a pose given relative to this one out into this one's space.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, glm::normalize(rotation * local.rotation)};
    }
    bool operator==(const Pose&) const = default;
};

/// How fast a pose changes.
struct Motion {
    Vec3 linear{0};   ///< Metres a second.
    Vec3 angular{0};  ///< Radians a second about each world axis.

    bool operator==(const Motion&) const = default;
};
