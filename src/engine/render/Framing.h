#pragma once

#include "core/Math.h"

#include <span>
#include <vector>

class SceneObject;

/// A place from which some points just fill a picture.
struct Framing {
    Vec3 position;
    Quat rotation;
    float distance;  ///< To their middle.
    float radius;    ///< Of a ball around them.

    /// `turn` is degrees looked down, and degrees walked around from the front (+z) toward +x.
    /// At a `zoom` of 1 there is a narrow margin.
    static Framing Of(std::span<const Vec3> points, Vec2 turn, float fieldOfView, float aspect, float zoom);

    /// Points that stand for a ball, given its centre and its radius.
    static std::vector<Vec3> Ball(Vec4 ball);

    /// A sun above the viewer's left shoulder.
    Vec3 ToSun() const;
};

/// The enabled renderers of the models that show on an object and below it, even in a tree that is not alive.
std::vector<class MeshRenderer*> ShownModels(SceneObject& root);
