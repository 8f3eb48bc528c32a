/*
 * When enabled by its flag, OnCollision starts a routine that turns the collider off, waits for
 * disableDuration without holding up the caller, and turns it on.
 */
#include "race/obstacles/ForceOnCollision.h"

#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(ForceOnCollision);

void ForceOnCollision::Describe(Fields<ForceOnCollision>& fields) {
    FIELDS(collider, disableColliderOnCollision, disableDuration);
}

void ForceOnCollision::OnCollision() {
    if (disableColliderOnCollision) StartRoutine(PauseCollider());
}

Routine ForceOnCollision::PauseCollider() {
    collider->SetEnabled(false);
    co_await Seconds(disableDuration);
    collider->SetEnabled(true);
}
