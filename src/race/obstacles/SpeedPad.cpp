/*
 * Lends itself to an upright bean through ToggleSpeedPad on entry, and passes null again on exit
 * or once deactivateTime has run.
 */
#include "race/obstacles/SpeedPad.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "race/obstacles/Victims.h"

REGISTER_TYPE(SpeedPad);

void SpeedPad::Describe(Fields<SpeedPad>& fields) {
    FIELDS(speedMultiplier, accelerationRate, postLeaveDeaccelerationRate, deactivateTime, speedHaptic);
}

void SpeedPad::DeactivateSpeedPad() {
    // This is public, so it may run before any bean has touched the pad, while otherCharacter is
    // still null.
    if (otherCharacter) otherCharacter->ToggleSpeedPad(nullptr);
}

void SpeedPad::OnZoneEnter(Collider& other) {
    // RunnerOf is null for limbs and props, which therefore set off nothing.
    Character* bean = RunnerOf(other);
    if (!bean) return;
    otherCharacter = bean;
    HapticsManager::Play(speedHaptic, 1);
    bean->ToggleSpeedPad(this);
    if (bean->isPlayer()) ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::UseSpeedPad, 0);
    CallLater(deactivateTime, [this] { DeactivateSpeedPad(); });
}

void SpeedPad::OnZoneExit(Collider& other) {
    Character* bean = RunnerOf(other);
    if (!bean) return;
    otherCharacter = bean;
    DeactivateSpeedPad();
}
