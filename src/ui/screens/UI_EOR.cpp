/*
 * Drives the screen after a round as a small state machine. Init picks the branch: Track fills the
 * trophy bar over real time, while Race seats the podium and lets Tick move on through axe swing
 * and banner on game time. Standings and podium share one sort, so they agree on who came where.
 * The podium changes the characters themselves, so AdvanceToLeague has to undo it before the menu
 * takes over.
 */
#include "ui/screens/UI_EOR.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/goals/UI_Notifs.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/LeaderboardEntry.h"
#include "race/GameManager.h"
#include "race/camera/GameCamera.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplayManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(UI_EOR);

namespace {

bool IsLeaving(Ref<Character> bean) { return bean == GameManager::eliminatedBeanOfThisRound; }

/// The bots run on after the player's finish, so the one that was last at that moment may since have moved up.
void SortByResult(std::vector<Ref<Character>>& beans) {
    // The leaving bean is ranked by its recorded placement, and on a tie it goes behind. If it was
    // recorded as 3 and now runs at 2, the keys are (1, false), (3, true) and (3, false), so the
    // bean at 3 is listed ahead of it.
    std::ranges::stable_sort(beans, {}, [](Ref<Character> bean) {
        return std::pair(IsLeaving(bean) ? GameManager::eliminationPlacement() : bean->placement, IsLeaving(bean));
    });
}

}  // namespace

void UI_EOR::Describe(Fields<UI_EOR>& fields) {
    fields.Inherit<Panel>();
    FIELDS(trackCompleteHierarchy, raceCompleteHierarchy, coinsText, trophyProgressBar, trophySliderValues, entries,
           trophySliderLerpTime, trophyTicks, trackRoundText, trackProgressTickAnims, labelRaceNum, podiums,
           beanScaleOnPodium, podiumCamera, victoryBanner, swingingAxeAnim, axeSwingDelay, victoryBannerDelay,
           beanShadows, leagueUpgradeWait);
    METHODS(NextRound, RestartRace, AdvanceToLeague, UpgradeLeague);
}

void UI_EOR::Init(State startingState, int addedCoins) {
    TextCalloutManager::instance->EndAll();  // The race's texts end with it. The podium's own comes after.
    if (UI_Notifs::Instance) UI_Notifs::Instance->RiseAway();  // Its heading is where a goal's banner hangs.
    state = startingState;
    trackCompleteHierarchy->SetActive(state == State::Track);
    raceCompleteHierarchy->SetActive(state == State::Race);
    // The game camera is off for the podium, and AdvanceToLeague turns it on again.
    GameCamera::instance->Owner().SetActive(state != State::Race);
    victoryBanner->SetActive(false);
    if (state == State::Race) BeginVictory();

    coinsText->text = std::to_string(addedCoins);
    ResetTrophyBar();
    ShowStandings();
    for (const Ref<SceneObject>& shadow : beanShadows) shadow->SetActive(true);
    if (state == State::Track) SetTrackProgress(GameManager::round + 1);
}

void UI_EOR::ResetTrophyBar() {
    const int round = GameManager::round;
    // Rounds count from 0. With the default values, round 2 fills from 0.4 to 0.65, with ticks 0
    // and 1 already shown and tick 2 left for the end of the fill. A round beyond the list makes
    // at() throw.
    startTrophySliderValue = round == 0 ? 0 : trophySliderValues.at(round - 1);
    endTrophySliderValue = trophySliderValues.at(round);
    for (int i = 0; i < std::ssize(trophyTicks); ++i) trophyTicks[i]->SetActive(i < round);
    hasEnabledTick = false;
    trophyProgressBar->SetValue(startTrophySliderValue);
    startTime = Time::RealNow();
}

void UI_EOR::FillTrophyBar() {
    if (hasEnabledTick) return;
    // With a lerp time of 0.5, a share of 0.4 is reached after 0.2 seconds, which puts a bar going
    // from 0.4 to 0.65 at 0.5.
    const float share = (Time::RealNow() - startTime) / trophySliderLerpTime;
    trophyProgressBar->SetValue(Lerp(startTrophySliderValue, endTrophySliderValue, share));
    // Set even when the round has no tick of its own, since it is also what stops the filling.
    hasEnabledTick = share >= 1;
    if (hasEnabledTick && GameManager::round < std::ssize(trophyTicks))
        trophyTicks[GameManager::round]->SetActive(true);
}

void UI_EOR::ShowStandings() {
    // A copy, so that sorting does not reorder the shared list of active characters.
    std::vector<Ref<Character>> beans = Character::activeCharacters;
    SortByResult(beans);
    for (int i = 0; i < std::ssize(entries); ++i) {
        if (i < std::ssize(beans)) {
            entries[i]->Initialise(*beans[i], i);
            entries[i]->SetEliminated(IsLeaving(beans[i]));
        } else {
            entries[i]->DisableEliminationHierarchy();
        }
    }
}

void UI_EOR::SetTrackProgress(int round) {
    trackRoundText->SetCSVLineNo(LocIDs::Track, round);
    for (int i = 0; i < std::min<int>(round, trackProgressTickAnims.size()); ++i) {
        // Earlier rounds go straight to idle. For round 3, ticks 0 and 1 are put there, and tick 2
        // only gets the flag, so it alone is seen to fill.
        if (i < round - 1) trackProgressTickAnims[i]->Play("OnIdle");
        trackProgressTickAnims[i]->SetBool("Filled", true);
    }
}

void UI_EOR::BeginVictory() {
    PlacePodium();
    victoryTimer = axeSwingDelay;
    labelRaceNum->SetSubstituteStrings(GameManager::raceNumber);
    ManagersMaster::AudioFilesSelectionManager()->StopAudio(AudioSoundRelationType::Mus_Gameplay);
    ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::WinFirstPlace, 0);
}

void UI_EOR::PlacePodium() {
    BotManager& bots = *ManagersMaster::BotManager();
    podiumCharacters = {ManagersMaster::Player};
    for (int i = 0; i < bots.BotsCount(); ++i) podiumCharacters.push_back(bots.GetBotAtIndex(i));
    SortByResult(podiumCharacters);
    // Cut only after sorting, so the best remain. It also keeps each place a valid index into
    // podiums, which SeatOnPodium relies on.
    podiumCharacters.resize(std::min(podiumCharacters.size(), podiums.size()));

    for (int place = 0; place < std::ssize(podiumCharacters); ++place) SeatOnPodium(place);
    ManagersMaster::PlayerDisplayManager()->SetIsShowingPodium(true, beanScaleOnPodium, podiumCamera.Get());
    StartRoutine(CelebrateOnPodium());
}

void UI_EOR::SeatOnPodium(int place) {
    podiumCharacters[place]->SetOnPodium(true, beanScaleOnPodium);
    podiumCharacters[place]->SetToPosition(podiums[place]->Position(), false);
}

// The axe leaves nothing of the runners-up but jam. Once the banner is up and their halves have flown, they are back
// on their steps, whole, and go on dancing: an empty step would look as if they had never been there.
void UI_EOR::ReseatChoppedBeans() {
    // Only beans whose art is hidden are moved, so those still dancing are not disturbed by this
    // running on each tick.
    for (int place = 0; place < std::ssize(podiumCharacters); ++place)
        if (!podiumCharacters[place]->artContainer->IsActiveInHierarchy()) SeatOnPodium(place);
}

Routine UI_EOR::CelebrateOnPodium() {
    // Their animators have to settle into the podium's pose before they can dance.
    co_await NextFrame();
    co_await NextFrame();
    // The list is read after the wait, so if ClearPodium has emptied it meanwhile, nobody is made
    // to dance.
    for (const Ref<Character>& bean : podiumCharacters) bean->OnReachFinish(true);
}

void UI_EOR::ClearPodium() {
    // The exchange empties the member first, so a second call finds no beans to take down.
    for (const Ref<Character>& bean : std::exchange(podiumCharacters, {})) bean->SetOnPodium(false, Vec3(1));
    ManagersMaster::PlayerDisplayManager()->SetIsShowingPodium(false, Vec3(1), podiumCamera.Get());
}

bool UI_EOR::HasVictoryTimerRunOut() {
    // Clamping makes the test for exactly 0 sound: 0.01 left and a frame of 0.016 gives 0. Each
    // call takes off a frame's time, so it may be called only once a tick.
    victoryTimer = std::max(0.0f, victoryTimer - Time::Delta());
    return victoryTimer == 0;
}

void UI_EOR::Tick() {
    if (!IsPanelActive()) return;
    if (state == State::Track) {
        // At most one step is taken per tick. Even with both delays at 0, the swing and the banner
        // come on separate ticks.
        FillTrophyBar();
    } else if (state == State::Race && HasVictoryTimerRunOut()) {
        state = State::RaceAxeSwinging;
        victoryTimer = victoryBannerDelay;
        swingingAxeAnim->Play("Swing");
    } else if (state == State::RaceAxeSwinging && HasVictoryTimerRunOut()) {
        state = State::RaceComplete;
        victoryBanner->SetActive(true);
    } else if (state == State::RaceComplete) {
        ReseatChoppedBeans();
    }
}

void UI_EOR::NextRound() { GameManager::NextRound(); }

void UI_EOR::RestartRace() { GameManager::ResetRace(); }

void UI_EOR::AdvanceToLeague() {
    // Must come before the return to the menu, as it gives the beans back their full scale.
    ClearPodium();
    raceCompleteHierarchy->SetActive(false);
    startTime = Time::RealNow();
    GameCamera::instance->Owner().SetActive(true);
    UpgradeLeague();
}

void UI_EOR::UpgradeLeague() {
    // Tick has no branch for League, so the end screen stands still from here on.
    state = State::League;
    InventoryManager::UnloadAllBeans();
    GameManager::ReturnToMenu(true);
}
