#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

using Physics::Zones;

/// A shape in the world, and the colliders it cares for.
struct Probe {
    Shape shape;
    Pose pose;
    LayerMask mask;
    Zones zones;

    /// Looks only at the layers asked for, which are few for most questions, and in the order in which a look at every
    /// collider would meet them, so that ties come out alike.
    template <class Visit> void ForEachWithin(const Bounds& bounds, Visit&& visit) const {
        [[clang::no_destroy]] static std::vector<Collider*> within;
        within.clear();
        for (int layer = 0; layer < PhysicsWorld::kLayers; ++layer)
            if (mask.Contains(layer))
                for (Collider* collider : PhysicsWorld::CollidersOn(layer))
                    if ((zones == Zones::Include || !collider->isZone) && collider->Placed().bounds.Overlaps(bounds))
                        within.push_back(collider);
        std::ranges::sort(within, PhysicsWorld::CameAliveBefore);
        for (Collider* collider : within) visit(*collider, collider->Placed());
    }
};

/// Rays are most of the questions, and bots ask the rest with a handful of radii many times a frame: the spheres of the
/// last few radii are kept.
Shape SphereOf(float radius) {
    constexpr size_t kKept = 8;
    [[clang::no_destroy]] static std::vector<std::pair<float, Shape>> kept{{0.0f, Shape::Sphere(0)}};
    for (const auto& [keptRadius, shape] : kept)
        if (keptRadius == radius) return shape;
    if (kept.size() == kKept) kept.erase(kept.begin() + 1);
    return kept.emplace_back(radius, Shape::Sphere(radius)).second;
}

Probe SphereProbe(Vec3 center, float radius, LayerMask mask, Zones zones) {
    return {SphereOf(radius), {center}, mask, zones};
}

Probe CapsuleProbe(Vec3 from, Vec3 to, float radius, LayerMask mask, Zones zones) {
    if (from == to) return SphereProbe(from, radius, mask, zones);
    const Pose pose{(from + to) / 2.0f, FromToRotation(kUp, to - from)};
    return {Shape::Capsule(radius, glm::distance(from, to) + 2 * radius), pose, mask, zones};
}

/// Whether a point going `reach` along `direction` from `origin` passes through the box.
bool Crosses(const Bounds& box, Vec3 origin, Vec3 direction, float reach) {
    float enter = 0, leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return false;
            continue;
        }
        const float near = (box.min[axis] - origin[axis]) / direction[axis];
        const float far = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return false;
    }
    return true;
}

std::vector<RayHit> CastAll(const Probe& probe, Vec3 direction, float reach) {
    direction = Normalized(direction);
    const Pose end{probe.pose.position + direction * reach, probe.pose.rotation};
    const Bounds start = probe.shape.BoundsAt(probe.pose);
    Bounds path = start;
    path.Add(probe.shape.BoundsAt(end));

    // The probe's box, carried along the way, must meet a collider's box before the costly sweep can meet the
    // collider. The slack covers the sweep's own tolerance and rounding, so that this never drops a hit.
    constexpr float kSlack = 0.01f;
    const Vec3 below = probe.pose.position - start.min + kSlack, above = start.max - probe.pose.position + kSlack;
    const auto mayMeet = [&](const Bounds& box) {
        return Crosses({box.min - above, box.max + below}, probe.pose.position, direction, reach);
    };

    std::vector<RayHit> hits;
    probe.ForEachWithin(path, [&](Collider& collider, const Collider::Placement& placed) {
        if (!mayMeet(placed.bounds)) return;
        if (const auto met = probe.shape.Sweep(probe.pose, direction, reach, placed.shape, placed.pose))
            hits.push_back({collider, met->point, met->normal, met->distance});
    });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Cast(const Probe& probe, Vec3 direction, float reach) {
    const std::vector<RayHit> hits = CastAll(probe, direction, reach);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlap(const Probe& probe) {
    std::vector<Ref<Collider>> found;
    probe.ForEachWithin(probe.shape.BoundsAt(probe.pose), [&](Collider& collider, const Collider::Placement& placed) {
        if (probe.shape.GapTo(probe.pose, placed.shape, placed.pose).distance <= 0) found.push_back(collider);
    });
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask mask, Zones zones) {
    return SphereCast(origin, 0, direction, reach, mask, zones);
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask mask, Zones zones) {
    return CastAll(SphereProbe(origin, 0, mask, zones), direction, reach);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask mask,
                                          Zones zones) {
    return Cast(SphereProbe(origin, radius, mask, zones), direction, reach);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Zones zones) {
    return Overlap(SphereProbe(center, radius, mask, zones));
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask, Zones zones) {
    return Overlap(CapsuleProbe(from, to, radius, mask, zones));
}
