/*
 * Alternates between `Thrust`, which moves the targets with their colliders on, and `Rest`, which
 * turns the colliders off and waits out the period. Both measure time from `startTime`, which
 * `Rest` moves on by one period for each new thrust. The marker is warned late in the rest and
 * fired from `Land`.
 */
#include "race/obstacles/PhysicsThrusting.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"
#include "foundation/SavedAnimCurve.h"
#include "race/GameManager.h"
#include "race/camera/CameraShake.h"
#include "race/obstacles/MarkerTriggers.h"

REGISTER_TYPE(PhysicsThrusting);

void PhysicsThrusting::Describe(Fields<PhysicsThrusting>& fields) {
    fields.Inherit<Thruster>();
    FIELDS(screenshakeKeyIndex, shakeType, timeBeforeStartMoveToEnableMarker, landAnimator);
}

void PhysicsThrusting::SetPhysicsEnabled(bool enabled) {
    for (const Ref<Collider> collider : colliders) collider->SetEnabled(enabled);
    physicsEnabled = enabled;
}

void PhysicsThrusting::OnFirstFrame() {
    Thruster::OnFirstFrame();
    pushForceChangesTriggered.resize(curvePushForceChanges.size());
}

void PhysicsThrusting::Tick() {
    if (!GameManager::shouldUpdateGame()) return;
    const float time = Time::Now() - startTime;
    time > curveDuration ? Rest(time) : Thrust(time);
}

void PhysicsThrusting::Rest(float time) {
    // An empty optional differs from both true and false, so the first tick sets the colliders
    // whichever phase it falls in.
    if (physicsEnabled != false) {
        SetPhysicsEnabled(false);
        RewindChanges(pushForceChangesTriggered, multipliers);
    }
    // With a period of 5 and a lead of 1, the warning goes out once time passes 4. `isPlayingAnim`
    // then holds back repeats until `Land` clears it.
    if (!isPlayingAnim && landAnimator && time > Period() - timeBeforeStartMoveToEnableMarker) {
        isPlayingAnim = true;
        landAnimator->SetTrigger(aboutToLandTrigger);
    }
    if (time <= Period()) return;
    startTime += Period();
    MoveTargets(time - Period());
}

void PhysicsThrusting::Thrust(float time) {
    ApplyDueChanges(time, pushForceChangesTriggered, multipliers);
    if (physicsEnabled != true) SetPhysicsEnabled(true);
    MoveTargets(time);

    if (screenshakeKeyIndex < 0) return;
    const int key = movement->GetLastKey(time);
    // Detects the crossing of the key, even if a long frame skips over it: for key 2, going from 1
    // to 3 lands, and staying at 3 does not. The low keys of the next thrust arm it again.
    if (std::exchange(lastAnimKey, key) < screenshakeKeyIndex && screenshakeKeyIndex <= key) Land();
}

void PhysicsThrusting::MoveTargets(float time) {
    for (int i = 0; i < std::ssize(movementTargets); ++i) MoveTarget(i, time);
}

void PhysicsThrusting::Land() {
    CameraShake::instance->StartCameraShakeAtPosition(shakeType, Owner().Position());
    isPlayingAnim = false;
    if (landAnimator) landAnimator->SetTrigger(fireTrigger);
}
