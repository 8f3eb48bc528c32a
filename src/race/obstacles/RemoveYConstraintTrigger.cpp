/*
 * Lifts a bean's y constraint as it enters and restores it as it leaves, ignoring colliders for
 * which `RunnerOf` finds no bean.
 */
#include "race/obstacles/RemoveYConstraintTrigger.h"

#include "engine/resources/Fields.h"
#include "race/obstacles/Victims.h"

REGISTER_TYPE(RemoveYConstraintTrigger);

void RemoveYConstraintTrigger::OnZoneEnter(Collider& other) {
    if (Character* bean = RunnerOf(other)) bean->SetShouldHaveYConstraint(false);
}

void RemoveYConstraintTrigger::OnZoneExit(Collider& other) {
    if (Character* bean = RunnerOf(other)) bean->SetShouldHaveYConstraint(true);
}
