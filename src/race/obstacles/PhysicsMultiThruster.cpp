/*
 * Runs each piston through its own thrust and rest, all on one shared start time plus a delay for
 * each piston. `OnFirstFrame` builds the state by index, and `Advance` then moves one piston,
 * switches its collider and applies its force changes.
 */
#include "race/obstacles/PhysicsMultiThruster.h"

#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"
#include "foundation/SavedAnimCurve.h"
#include "race/GameManager.h"
#include "race/obstacles/ForceMultiplier.h"

REGISTER_TYPE(PhysicsMultiThruster);

void PhysicsMultiThruster::Describe(Fields<PhysicsMultiThruster>& fields) {
    fields.Inherit<Thruster>();
    FIELDS(xOffset, zOffset);
}

void PhysicsMultiThruster::SetPhysicsEnabled(bool enabled, int index) {
    physicsEnabled.at(index) = enabled;
    colliders.at(index)->SetEnabled(enabled);
}

void PhysicsMultiThruster::OnFirstFrame() {
    Thruster::OnFirstFrame();
    // The sizes must be set before the loop, since `SetPhysicsEnabled` indexes with `at`, which
    // throws when out of range.
    physicsEnabled.resize(movementTargets.size());
    pushForceChangesTriggered.assign(movementTargets.size(), std::vector<bool>(curvePushForceChanges.size()));
    for (int piston = 0; piston < std::ssize(movementTargets); ++piston) {
        SetPhysicsEnabled(false, piston);
        const Vec3 away = movementTargets[piston]->Position() - Owner().Position();
        timeOffsets.push_back(xOffset->Evaluate(away.x) + zOffset->Evaluate(away.z));
    }
}

void PhysicsMultiThruster::Tick() {
    if (!GameManager::shouldUpdateGame()) return;
    for (int piston = 0; piston < std::ssize(timeOffsets); ++piston) Advance(piston);
}

void PhysicsMultiThruster::Advance(int piston) {
    const float time = Time::Now() - (startTime + timeOffsets[piston]);
    // A view of this piston's multiplier alone, so that its force changes leave the other pistons
    // as they are.
    const Multipliers own(&multipliers[piston], 1);
    if (time <= curveDuration) {
        ApplyDueChanges(time, pushForceChangesTriggered[piston], own);
        if (!physicsEnabled[piston]) SetPhysicsEnabled(true, piston);
        return MoveTarget(piston, time);
    }

    if (physicsEnabled[piston]) {
        SetPhysicsEnabled(false, piston);
        RewindChanges(pushForceChangesTriggered[piston], own);
    }
    if (time <= Period()) return;
    // Carries the overshoot into the next thrust: with a period of 4, a time of 4.05 adds 4 to the
    // delay and places the target at 0.05.
    timeOffsets[piston] += Period();
    MoveTarget(piston, time - Period());
}
