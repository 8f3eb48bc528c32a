/*
 * Switches a crusher's tag and layer between deadly and harmless by comparing its movement in each
 * frame with the direction of its thrust. `OnCreated` fixes that direction in world space, and
 * turns ticking off where there is nothing to switch.
 */
#include "race/obstacles/PhysicsFlatten.h"

#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/obstacles/PhysicsThrusting.h"

REGISTER_TYPE(PhysicsFlatten);

namespace {

constexpr float kLeastDeadlyMove = 0.01f;  // Metres in a frame.
constexpr float kFromAbove = 0.9f;

}  // namespace

void PhysicsFlatten::Describe(Fields<PhysicsFlatten>& fields) {
    FIELDS(endScale, flattenDuration, fxToPlayOnCrush, disableWhenMovingUpwards, rigidbody, thruster,
           playerAttachPoint);
}

void PhysicsFlatten::OnCreated() {
    SetEnabled(disableWhenMovingUpwards && thruster);
    if (thruster) thrustDir = Owner().Rotation() * thruster->dir;
    lastPosition = Owner().Position();
    // 0.9 is the cosine of about 26 degrees, so a thrust within that angle of straight down drops
    // the attach point. Without a thruster the direction is zero and the point stays.
    if (glm::dot(thrustDir, -kUp) >= kFromAbove) playerAttachPoint = nullptr;
}

void PhysicsFlatten::Tick() {
    const Vec3 position = Owner().Position();
    const bool moving = glm::dot(position - std::exchange(lastPosition, position), thrustDir) > kLeastDeadlyMove;
    // Tag and layer are written only on a change. The flag starts out true, so a crusher at rest
    // is made harmless on its first tick.
    if (std::exchange(isSetToFlatten, moving) == moving) return;
    rigidbody->Owner().tag = moving ? Consts::triggerFlattenTag : Consts::untaggedTag;
    Owner().SetLayer(moving ? Consts::nearMissLayerIndex : Consts::wallLayerIndex);
}
