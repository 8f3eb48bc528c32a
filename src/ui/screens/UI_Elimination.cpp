#include "ui/screens/UI_Elimination.h"

#include "analytics/adverts/AdManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/goals/UI_Notifs.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(UI_Elimination);

namespace {

/// False once a way on has been taken, while the screen is still closing.
bool IsPlayerOut() { return GameManager::state == GameManager::State::EOREliminated; }

void Revive() {
    if (!IsPlayerOut()) return;
    GameManager::Revive();
    ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::AdContinue, 0);
}

}  // namespace

void UI_Elimination::Describe(Fields<UI_Elimination>& fields) {
    fields.Inherit<Panel>();
    FIELDS(continueNavAnim, eliminatedNavAnim, beanParent, continueTitleAnim, continueDuration, lowTimerThreshold,
           sliderContinueTimer, adReviveButton, skipToEliminationDuration, clapperAnim, dialAnim);
    METHODS(ShowEliminated, WatchAdToRevive, RestartRace, ReturnToMenu);
}

void UI_Elimination::EnablePanel() {
    Panel::EnablePanel();
    // The set stands in for the race at once, so nothing of the race may stay over it, not even on its way out.
    PanelManager::Instance->DisableScreenInstant(PanelID::HUD);
    TextCalloutManager::instance->EndAll();
    if (UI_Notifs::Instance) UI_Notifs::Instance->RiseAway();
    const bool offersRevive = !hasRevivedThisRound && AdManager::IsRewardedAdAvailable();
    adReviveButton->SetActive(offersRevive);
    SetState(offersRevive ? State::Countdown : State::SkipToEliminated);
}

void UI_Elimination::SetState(State newState) {
    state = newState;
    switch (state) {
    case State::Countdown:
        continueNavAnim->Play("On");
        continueTimer = continueDuration;
        return PlacePlayer();
    case State::SkipToEliminated:
        sliderContinueTimer->SetValue(1);
        WithdrawOffer();
        continueTimer = skipToEliminationDuration;
        return PlacePlayer();
    case State::Eliminated:
        // The timer stays where the offer ended: full when it ran out, part way when it was turned down.
        continueTitleAnim->Play("Off");
        WithdrawOffer();
        return clapperAnim->SetTrigger("Clap");
    }
}

void UI_Elimination::WithdrawOffer() {
    // After the beat without an offer, the buttons have changed places already and must not do it twice.
    if (!continueNavAnim->IsInState("Off")) continueNavAnim->Play("Off");
    if (!eliminatedNavAnim->IsInState("On")) eliminatedNavAnim->Play("On");
    dialAnim->SetBool("Low", false);
    dialAnim->SetTrigger("Eliminate");
}

void UI_Elimination::PlacePlayer() const {
    Player& player = *ManagersMaster::Player;
    player.SetOnPodium(true, Vec3(1));
    player.SetToPosition(beanParent->Position(), false);
    player.rigidbody->SetKinematic(true);
}

void UI_Elimination::Tick() {
    if (!IsPanelActive() || state == State::Eliminated) return;
    continueTimer = std::max(0.0f, continueTimer - Time::Delta());
    if (state == State::Countdown) {
        timerProgress = Clamp01(continueTimer / continueDuration);
        sliderContinueTimer->SetValue(1 - timerProgress);
        dialAnim->SetBool("Low", timerProgress <= lowTimerThreshold);
    }
    if (continueTimer > 0) return;
    timerProgress = 1;
    SetState(State::Eliminated);
}

void UI_Elimination::WatchAdToRevive() {
    if (!IsPlayerOut() || std::exchange(hasRevivedThisRound, true)) return;
    adReviveButton->SetActive(false);  // There is no second try, so an advert closed early must not leave it up.
    AdManager::ShowRewardedAd("Revive", Revive, "Revive");
}

void UI_Elimination::RestartRace() {
    if (IsPlayerOut()) GameManager::ResetRace();
}

void UI_Elimination::ReturnToMenu() {
    if (IsPlayerOut()) GameManager::ReturnToMenu(false);
}
