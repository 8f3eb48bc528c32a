#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

/// Where a ray or a moving sphere first meets a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< How far the ray, or the sphere's centre, went.
};

/// Questions about the live colliders, as their objects stand at this very moment.
/// A direction need not be a unit vector. A cast never meets a collider that it starts in.
namespace Physics {

enum class Zones { Ignore, Include };

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask mask = {},
                              Zones zones = Zones::Ignore);
/// Nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, LayerMask mask = {},
                               Zones zones = Zones::Ignore);
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach, LayerMask mask = {},
                                 Zones zones = Zones::Ignore);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = {}, Zones zones = Zones::Ignore);
/// `from` and `to` are the centres of the capsule's caps.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask = {},
                                          Zones zones = Zones::Ignore);

}  // namespace Physics
