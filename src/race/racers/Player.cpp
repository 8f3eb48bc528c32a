/*
 * Adds to Character what the steered bean needs: feedback effects, callouts, upkeep of its tag,
 * the advert's speed boost and the end-of-round payout. The overrides that handle events call
 * Character's version first and then react to the state it leaves, so that order matters. Tick
 * drives the two timed jobs: it ends the boost, and it turns the finishTime noted by OnReachFinish
 * into one PayOut. Reset cancels both.
 */
#include "race/racers/Player.h"

#include "analytics/telemetry/AnalyticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/SavedAnimCurve.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/inventory/InventoryManager.h"
#include "race/GameManager.h"
#include "race/camera/GameCamera.h"
#include "race/effects/FeedbackEffects.h"
#include "race/racers/PlayerDisplayManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/audio/AudioUITrigger.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIManager.h"
#include "ui/screens/UI_EOR.h"

REGISTER_TYPE(Player);

namespace {

using Feedback = FeedbackEffects::FeedbackTypes;

void Feel(Feedback type) { ManagersMaster::FeedbackEffectsManager()->Play(type); }

}  // namespace

void Player::Describe(Fields<Player>& fields) {
    fields.Inherit<Character>();
    FIELDS(directionIndicator, antiStuckCurve, lastRaceLevelProportionToShowAt, adSpeedMultiplier, adSpeedDuration,
           timeInLastToShowEliminationScreen, controlAfterEndTime, indicatorMaxDistance);
}

void Player::RefreshCosmetics() {
    SetupCosmetics(InventoryManager::GetEquippedItemId(CosmeticType::Bean),
                   InventoryManager::GetEquippedItemId(CosmeticType::Costume),
                   InventoryManager::GetEquippedItemId(CosmeticType::Dance));
    art->Get<AudioUITrigger>().ignore = false;  // Its footsteps.
}

void Player::Reset(bool toRespawnPoint, bool playAnim) {
    Character::Reset(toRespawnPoint, playAnim);
    // Tick pays out only while finishTime is above 0, so -1 also drops a payout still waiting from
    // before the reset.
    inLastStartTime = finishTime = -1;
    // A respawn in mid-round keeps the tallies; a full reset starts them from zero.
    if (!toRespawnPoint) {
        coinsCollectedThisRound = botCoinsCollectedThisRound = timesPushedBot = timesBotPushed = 0;
        ragdollReasons.clear();
    }
    ToggleDirectionIndicator(false);
    // These follow Character::Reset, so that camera and tag jump to where the bean now is. The tag
    // moves before it is toggled, because toggling it on wipes its trail, which would otherwise
    // streak across the jump.
    GameCamera::instance->ForceUpdatePosition();
    ManagersMaster::PlayerDisplayManager()->ForceUpdatePosition();
    ManagersMaster::PlayerDisplayManager()->TogglePlayerDisplay(true);
    EndSpeedBoost();
}

void Player::Tick() {
    Character::Tick();
    // The time runs from stateStartTime, not from the moment the boost was given, so a boost given
    // in the countdown is not ended before Gameplay begins. With a start at 100 and a duration of
    // 5, it is dropped on the first tick after 105.
    if (hasAdSpeedMultiplier && GameManager::state == GameManager::State::Gameplay &&
        Time::Now() > GameManager::stateStartTime + adSpeedDuration)
        EndSpeedBoost();
    // With a finish at 50 and controlAfterEndTime at 0.4, this waits for the first tick after
    // 50.4, and longer if the state is not yet EOR.
    if (finishTime > 0 && IsPastTheEnd() && GameManager::state == GameManager::State::EOR) PayOut();
}

void Player::GiveSpeedBoost() {
    hasAdSpeedMultiplier = true;
    ManagersMaster::PlayerDisplayManager()->SetPlayerHasSpeedBoost(true);
    ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::AdBoost, 0);
    Feel(Feedback::SpeedBoost);
}

void Player::EndSpeedBoost() {
    hasAdSpeedMultiplier = false;
    ManagersMaster::PlayerDisplayManager()->SetPlayerHasSpeedBoost(false);
}

// Checks the clock as well as the flag, so the extra speed stops on time even if Tick has not yet
// cleared the flag.
float Player::typeSpecificSpeedMultiplier() const {
    return hasAdSpeedMultiplier && Time::Now() < GameManager::stateStartTime + adSpeedDuration ? adSpeedMultiplier : 1;
}

void Player::OnReachFinish(bool isPodium) {
    Character::OnReachFinish(isPodium);
    Feel(Feedback::FinishedRace);
    // A podium appearance sets no finishTime, so it starts no payout of its own.
    if (!isPodium) finishTime = Time::Now();
    Dance();
}

void Player::Dance() { animator->SetTrigger(InventoryManager::GetCurrentDanceAnimTrigger()); }

void Player::PayOut() {
    // Cleared first so that the next Tick does not pay again. IsPastTheEnd still holds for a
    // finished bean, since the time is long past -1 + 0.4, and steering therefore stays off.
    finishTime = -1;
    UIManager::PanelManager()->EnableScreen(PanelID::EOR);
    // Placement counts from 0 for the winner. The cast drops any fraction: 25 coins at a
    // multiplier of 1.5 come to 37. The same figure goes to the screen and to the inventory, so
    // the two agree.
    const int coins = static_cast<int>(Helpers::GetTotalCoinMultiplier() *
                                       InventoryManager::currencySettings->placementCoins.at(placement));
    UI_EOR::instance->Init(GameManager::isRaceComplete() ? UI_EOR::State::Race : UI_EOR::State::Track, coins);
    InventoryManager::AddCurrency(CurrencyTypes::Coins, coins, InventoryManager::UpdateCurrencyMode::Both, false);
    GameCamera::instance->OnReachedEnd();
}

void Player::OnCharacterLeftGround() {
    Character::OnCharacterLeftGround();
    // Air time starts counting only during Gameplay, while landing stops it in any state, so a
    // jump that outlasts the round is still closed.
    if (GameManager::state == GameManager::State::Gameplay)
        ManagersMaster::ActionCalloutManager()->StartTrackingTimedAction(GoalTypes::AirTime);
}

void Player::OnCharacterLandedOnGround() {
    Character::OnCharacterLandedOnGround();
    ManagersMaster::ActionCalloutManager()->StopTrackingTimedAction(GoalTypes::AirTime);
}

void Player::Die(SceneObject* source, DeathReason reason, const DeathSettings& settings) {
    Character::Die(source, reason, settings);
    if (state != State::Dead) return;  // A bean that has finished only goes limp.

    ToggleDirectionIndicator(false);
    ManagersMaster::PlayerDisplayManager()->TogglePlayerDisplay(false);
    // A bean that dies in mid-air may not land, so the air-time callout is stopped here too.
    ManagersMaster::ActionCalloutManager()->StopTrackingTimedAction(GoalTypes::AirTime);
    AnalyticsManager::LogDeath();
    PlayDeathEffect(reason);
}

void Player::Stun(bool ignoresCooldown, RagdollReason reason, Vec3 force, std::optional<Vec3> upperBodyForce) {
    // Read before Character::Stun can change the state. A further knock on a bean already Stunned
    // adds nothing to ragdollReasons, but one that returns it to Stunned from another state does.
    const bool wasStunned = state == State::Stunned;
    Character::Stun(ignoresCooldown, reason, force, upperBodyForce);
    if (wasStunned || state != State::Stunned) return;  // A knock that did not take is not felt or counted.

    ++ragdollReasons[reason];
    PlayStunEffect(reason);
}

// The value is cast as it is, with no table between: each RagdollReason must have the same number
// as its effect in FeedbackTypes.
void Player::PlayStunEffect(RagdollReason reason) { Feel(static_cast<Feedback>(reason)); }

void Player::PlayDeathEffect(DeathReason reason) {
    // Death effects sit in a row from DeathOutOfBounds, in the order of DeathReason: reason 0
    // plays that one, and reason 2 the one two places after it. A new reason needs its effect at
    // the matching place.
    Feel(static_cast<Feedback>(static_cast<int>(Feedback::DeathOutOfBounds) + static_cast<int>(reason)));
}

void Player::ShovedCharacter(Character& character) {
    Character::ShovedCharacter(character);
    Feel(Feedback::PushedEnemy);
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_ImpactOtherPlayer,
                                                                         Owner());
}

bool Player::EnterRagdoll(bool ignoresCooldown, Vec3 force, std::optional<Vec3> upperBodyForce, bool death,
                          std::optional<float> timeToStandUpFromRagdoll) {
    // The arrow goes only if the bean really went limp; a refused ragdoll leaves it pointing.
    const bool entered =
        Character::EnterRagdoll(ignoresCooldown, force, upperBodyForce, death, timeToStandUpFromRagdoll);
    if (entered) ToggleDirectionIndicator(false);
    return entered;
}

void Player::ExitRagdollComplete() {
    Character::ExitRagdollComplete();
    // A bean knocked over after its finish is set dancing again once it is up.
    if (hasFinished) Dance();
}

void Player::TouchedObstacle() {
    Character::TouchedObstacle();
    Feel(Feedback::PlayerTouchedObject);
}
