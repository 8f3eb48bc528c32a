/*
 * Passes a player-tagged bean to its Character's EnterCannon, together with this cannon and its
 * flight settings, and ignores arrivals while `full` is set.
 */
#include "race/stages/PlayerCannon.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/SavedAnimCurve.h"
#include "race/bean/Character.h"

REGISTER_TYPE(PlayerCannon);

void PlayerCannon::Describe(Fields<PlayerCannon>& fields) {
    FIELDS(animator, launchHeight, target, launchDuration, postLaunchDuration, finishesGame, full);
}

void PlayerCannon::OnZoneEnter(Collider& other) {
    if (other.Owner().tag != Consts::playerTag || full) return;
    if (animator) animator->SetTrigger("FirePlayer");
    // The Character is looked up on the tagged object itself, not its parents.
    other.Owner().Get<Character>().EnterCannon(*this);
}
