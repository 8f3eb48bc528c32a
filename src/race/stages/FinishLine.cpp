/*
 * Handles arrivals at the finish, and restores it for another round. OnZoneEnter finds the racer
 * behind a collider, tells it that it has arrived, breaks the blocks for the first one and, if the
 * round is still open, lets Judge settle the player's fate. Rebuild relies on the poses that
 * OnCreated recorded. FinishLineDisplay keeps a shared list of its active instances, so that they
 * can all be hidden at once.
 */
#include "race/stages/FinishLine.h"

#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/camera/GameCamera.h"
#include "race/racers/Player.h"

REGISTER_TYPE(FinishLine);
REGISTER_TYPE(FinishLineDisplay);

void FinishLine::Describe(Fields<FinishLine>& fields) {
    FIELDS(halfWidth, explosionForce, explosionRadius, explosionDistanceBehindPlayer, blocks, disconnectCameraOnFinish,
           onFinishPFX, onFinishPFXForEventTheme, botCanTriggerFinishPFX);
}

void FinishLine::OnCreated() {
    for (const Ref<Rigidbody> block : blocks)
        builtBlocks.push_back({block, block->Owner().LocalPosition(), block->Owner().LocalRotation()});
}

void FinishLine::ResetRace() {
    // Also on a stage that is still waiting to come on: effects left on would fire as it does, and not at the finish.
    ShowEffects(false);
    if (std::exchange(hasBeenBroken, false)) Rebuild();
}

void FinishLine::Rebuild() {
    for (const auto& [block, position, rotation] : builtBlocks) {
        if (!block) continue;
        block->Owner().SetLocalPosition(position);
        block->Owner().SetLocalRotation(rotation);
        // The explosion may have left the block moving, and that motion would carry it out of its
        // restored place.
        block->ComeToRest();
    }
}

void FinishLine::OnZoneEnter(Collider& other) {
    const SceneObject& object = other.Owner();
    if (object.tag != Consts::playerTag && object.Layer() != Consts::ragdollIndex) return;
    Character* racer = object.FindInParents<Character>();
    if (!racer || racer->hasFinished) return;  // A tumbling bean arrives limb by limb.

    // Taken before OnReachFinish runs, so that judging rests on the state at the moment of
    // arrival.
    const bool isUndecided = GameManager::state == GameManager::State::Gameplay;
    // In EOR a bot may still arrive and even break the blocks, but nobody is judged. The player's
    // arrival counts only during Gameplay.
    if (!isUndecided && (GameManager::state != GameManager::State::EOR || racer->isPlayer())) return;

    racer->OnReachFinish(false);
    if (!std::exchange(hasBeenBroken, true)) Break(*racer);
    if (isUndecided) Judge(*racer);
}

void FinishLine::Break(const Character& racer) {
    // The blast starts behind the racer, so blocks ahead of that point are thrown onward.
    const Vec3 centre = racer.position - kForward * explosionDistanceBehindPlayer;
    for (const Ref<Rigidbody> block : blocks)
        if (block) block->AddExplosionForce(explosionForce, centre, explosionRadius);
    if (racer.isPlayer() || botCanTriggerFinishPFX) ShowEffects(true);
}

void FinishLine::ShowEffects(bool shown) {
    for (const Ref<SceneObject> effect : {onFinishPFX, onFinishPFXForEventTheme})
        if (effect) effect->SetActive(shown);
}

void FinishLine::Judge(const Character& racer) {
    // With an eliminationPlacement of 6, a player in place 6 or worse is out, and one in place 5
    // goes on. A losing player need not arrive: a bot finishing in the last possible place ends it
    // as well.
    if (ManagersMaster::Player->placement >= GameManager::eliminationPlacement()) {
        if (racer.isPlayer() || racer.placement == GameManager::lastPossiblePlacePlacement())
            GameManager::OnEliminated();
    } else if (racer.isPlayer()) {
        GameManager::OnReachedFinish();
        if (disconnectCameraOnFinish) GameCamera::instance->SetEnabled(false);
    }
}

void FinishLineDisplay::Describe(Fields<FinishLineDisplay>& fields) { FIELDS(trackNumberText); }

void FinishLineDisplay::OnPlayerReachedFinish() {
    // Walks a copy, because hiding a display runs OnDeactivated, which erases it from `instances`
    // during the loop.
    for (const Ref<FinishLineDisplay> display : std::vector(instances)) display->Owner().SetActive(false);
}

void FinishLineDisplay::OnActivated() {
    instances.push_back(this);
    // Rounds count from 0, so round 0 reads "1".
    trackNumberText->text = std::to_string(GameManager::round + 1);
}
