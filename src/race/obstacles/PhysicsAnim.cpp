/*
 * Sets off an animator trigger each time `cooldown` has passed, counted from a start that
 * `OnFirstFrame` shifts by `timeOffset`.
 */
#include "race/obstacles/PhysicsAnim.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/GameManager.h"

REGISTER_TYPE(PhysicsAnim);

void PhysicsAnim::Describe(Fields<PhysicsAnim>& fields) {
    FIELDS(animator, cooldown, timeOffset, animTrigger, speed, launchRigidbody);
    METHODS(EnableTrigger, DisableTrigger);
}

void PhysicsAnim::EnableTrigger() { launchRigidbody->Owner().tag = Consts::triggerRagdollTag; }

void PhysicsAnim::DisableTrigger() { launchRigidbody->Owner().tag = Consts::untaggedTag; }

void PhysicsAnim::OnFirstFrame() {
    startTime = Time::Now() + timeOffset;
    animator->speed = speed;
}

void PhysicsAnim::Tick() {
    if (!GameManager::shouldUpdateGame() || Time::Now() - startTime <= cooldown) return;
    // Steps on by the cooldown instead of restarting from now, so a late frame does not delay the
    // beat: from 0 with a cooldown of 2, a tick at 2.03 leaves the next trigger due after 4.
    startTime += cooldown;
    animator->SetTrigger(animTrigger);
}
