/*
 * Sets the anchor's z angle from a curve over time and keeps the other two angles as they were on
 * the first frame.
 */
#include "race/obstacles/PhysicsSwinging.h"

#include "engine/resources/Fields.h"
#include "foundation/SavedAnimCurve.h"
#include "race/GameManager.h"
#include "race/obstacles/ForceMultiplier.h"

REGISTER_TYPE(PhysicsSwinging);

void PhysicsSwinging::Describe(Fields<PhysicsSwinging>& fields) {
    FIELDS(anchor, rotationTiming, timeOffset, forceMultiplier);
}

void PhysicsSwinging::OnFirstFrame() {
    eulerAngles = anchor->Euler();
    anchor->SetEuler(eulerAngles);
    startTime = Time::Now() + timeOffset;
}

void PhysicsSwinging::Tick() {
    if (GameManager::state == GameManager::State::EOR) return;
    const float angle = rotationTiming->Evaluate(Time::Now() - startTime);
    // Must run before the new angle is stored, as `eulerAngles.z` still holds the last one: going
    // from 10 to 12 degrees gives -1.
    if (forceMultiplier)
        forceMultiplier->extraForceAxis = forceMultiplier->Owner().Up() * (angle > eulerAngles.z ? -1.0f : 1.0f);
    eulerAngles.z = angle;
    anchor->SetEuler(eulerAngles);
}
