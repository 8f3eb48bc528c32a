/*
 * Builds convex solids as Bullet shapes and measures between them. The factories hand a raw Bullet
 * shape to a Shape, which owns it jointly with its copies. GapTo asks Bullet for the nearest
 * points at two given poses, and Sweep repeats that query, moving the shape forward by as much as
 * each answer allows.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace {

constexpr float kMargin = 0.005f;  // Bullet rounds edges by this much; its default would open grooves in a floor.
constexpr float kArrived = 0.001f;
constexpr int kMostAdvances = 24;

btConvexShape* WithThinMargin(btConvexShape* shape) {
    shape->setMargin(kMargin);
    return shape;
}

// Half a side is never under 0.01, twice the margin that Bullet takes from inside a box or
// cylinder: a size of 0 becomes 0.02 thick and keeps a core of 0.005 each way.
btVector3 HalfExtents(Vec3 size) { return ToBullet(glm::max(size / 2.0f, 2 * kMargin)); }

}  // namespace

Shape::Shape(btConvexShape* native) : native_(native) {}

Shape Shape::Box(Vec3 size) { return Shape(WithThinMargin(new btBoxShape(HalfExtents(size)))); }

Shape Shape::Sphere(float radius) { return Shape(new btSphereShape(radius)); }

Shape Shape::Capsule(float radius, float height) {
    // Bullet counts only the straight part: radius 0.5 and height 2 pass 1. With none left a
    // sphere stands in, even if it is taller than `height`.
    return height > 2 * radius ? Shape(new btCapsuleShape(radius, height - 2 * radius)) : Sphere(radius);
}

Shape Shape::Cylinder(float radius, float height) {
    return Shape(WithThinMargin(new btCylinderShape(HalfExtents({2 * radius, height, 2 * radius}))));
}

Shape Shape::Hull(std::span<const Vec3> points) {
    auto* hull = new btConvexHullShape;
    hull->setMargin(kMargin);
    for (const Vec3 point : points) hull->addPoint(ToBullet(point));
    return Shape(hull);
}

Bounds Shape::BoundsAt(const Pose& pose) const {
    btVector3 min, max;
    native_->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

Gap Shape::GapTo(const Pose& pose, const Shape& other, const Pose& otherPose) const {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(pose);
    input.m_transformB = ToBullet(otherPose);
    btPointCollector nearest;
    btGjkPairDetector(Native(), other.Native(), &simplex, &depth).getClosestPoints(input, nearest, nullptr);
    if (!nearest.m_hasResult) return {0, pose.position, kUp};  // Only shapes with one centre have no way apart.
    return {nearest.m_distance, FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld)};
}

// Each advance goes as far as the plane through the nearest point, which a convex shape never crosses.
std::optional<Gap> Shape::Sweep(Pose pose, Vec3 direction, float reach, const Shape& other,
                                const Pose& otherPose) const {
    Gap gap = GapTo(pose, other, otherPose);
    if (gap.distance <= 0) return std::nullopt;

    float travelled = 0;
    // Glancing approaches can close in by ever smaller advances; one that has not arrived after
    // the last of them counts as a miss.
    for (int i = 0; i < kMostAdvances; ++i) {
        const float closing = -glm::dot(gap.normal, direction);
        if (closing <= 0) break;
        // With a gap of 1 and a closing rate of 0.5, reaching the plane takes 2; a reach of 1.5 is
        // then a miss without another query.
        const float advance = gap.distance / closing;
        if ((travelled += advance) > reach) break;
        pose.position += direction * advance;
        gap = GapTo(pose, other, otherPose);
        if (gap.distance < kArrived) return Gap{travelled, gap.point, gap.normal};
    }
    return std::nullopt;
}
