/*
 * Holds throw settings and, when directional, the body's velocity at each physics step.
 */
#include "race/obstacles/ForceMultiplier.h"

#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(ForceMultiplier);

void ForceMultiplier::Describe(Fields<ForceMultiplier>& fields) {
    FIELDS(rb, horizontalForceMultiplier, verticalForceMultiplier, horizontalForceAddition, verticalForceAddition,
           extraForceAxis, extraForceDot, extraForceMultiplier, onlyRagdollForwards);
}

bool ForceMultiplier::ShouldRagdollPlayer(Vec3 force) const {
    // Compares with the stored velocity: a positive dot means that the body was moving toward the
    // bean.
    return !IsDirectional() || glm::dot(force, lastVelocity) > 0;
}

void ForceMultiplier::PhysicsTick() { lastVelocity = rb->Velocity(); }
