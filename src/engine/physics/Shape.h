#pragma once

#include "engine/physics/Pose.h"
#include "engine/render/Bounds.h"

#include <optional>

class btConvexShape;

/// How near one shape is to another.
struct Gap {
    float distance;  ///< Zero or less when they overlap.
    Vec3 point;      ///< On the other shape.
    Vec3 normal;     ///< Out of the other shape.
};

/// A convex solid about the origin. Copies share it.
class Shape {
public:
    Shape() = default;
    static Shape Box(Vec3 size);
    /// A radius of zero makes a point.
    static Shape Sphere(float radius);
    /// Along y. The height includes both caps.
    static Shape Capsule(float radius, float height);
    /// Along y.
    static Shape Cylinder(float radius, float height);
    static Shape Hull(std::span<const Vec3> points);

    Bounds BoundsAt(const Pose& pose) const;
    Gap GapTo(const Pose& pose, const Shape& other, const Pose& otherPose) const;
    /// Moves along a unit direction until it meets `other`; the distance is then how far it went.
    /// It never meets what it starts in.
    std::optional<Gap> Sweep(Pose pose, Vec3 direction, float reach, const Shape& other, const Pose& otherPose) const;

    btConvexShape* Native() const { return native_.get(); }
    bool operator==(const Shape&) const = default;

private:
    explicit Shape(btConvexShape* native);

    std::shared_ptr<btConvexShape> native_;
};
