/*
 * Registers the panel's switches as types and lists the fields and methods that each one exposes.
 * The two handlers defined here invert a state, pass it on to the race code and show or hide a
 * scene object to match.
 */
#include "foundation/developer/TuningToggles.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "race/racers/Bot.h"
#include "race/racers/BotManager.h"

REGISTER_TYPE(ToggleForceForwardsButton);
REGISTER_TYPE(NormalizedInputButton);
REGISTER_TYPE(PhysicsControlledButton);
REGISTER_TYPE(ToggleInstantRotationButton);
REGISTER_TYPE(ToggleStopBotsButton);

void ToggleForceForwardsButton::Describe(Fields<ToggleForceForwardsButton>& fields) {
    FIELDS(enabledTick);
    METHODS(ToggleForcedForwards);
}

void NormalizedInputButton::Describe(Fields<NormalizedInputButton>& fields) {
    FIELDS(check);
    METHODS(NormalizedInput);
}

void PhysicsControlledButton::Describe(Fields<PhysicsControlledButton>& fields) {
    FIELDS(check);
    METHODS(TogglePhysicsControlled);
}

void PhysicsControlledButton::TogglePhysicsControlled() {
    // The flag flips inside the argument, so the check mark and the call below both get the new
    // value.
    check->SetActive(physicsControlled = !physicsControlled);
    Character::TogglePhysicsBasedMovement(physicsControlled);
}

void ToggleInstantRotationButton::Describe(Fields<ToggleInstantRotationButton>& fields) {
    FIELDS(checkMark, artCheckMark);
    METHODS(ToggleInstantRotation, ToggleArtInstantRotation);
}

void ToggleStopBotsButton::Describe(Fields<ToggleStopBotsButton>& fields) {
    FIELDS(stoppedHierarchy);
    METHODS(ToggleStopBots);
}

void ToggleStopBotsButton::ToggleStopBots() {
    BotManager& bots = *ManagersMaster::BotManager();
    // Flips each bot's own flag instead of setting a common value, so bots that differed before
    // still differ afterwards.
    for (int i = 0; i < bots.BotsCount(); ++i) bots.GetBotAtIndex(i).debugStopped ^= true;
    // No bool is kept for this switch; the object's own active state is read back and inverted.
    stoppedHierarchy->SetActive(!stoppedHierarchy->IsActiveSelf());
}
