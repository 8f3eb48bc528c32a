/*
 * Runs the opening and closing of the menu as routines that wait between steps, so both public
 * calls return before the work is done. Opening brings back music, stage and camera, lets the
 * league bar finish if a race has been played, and only then chooses a screen. That choice rests
 * on the stored race count and on goals of the current events. Closing undoes the steps in stages.
 */
#include "ui/screens/MenuManager.h"

#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "events/panels/UI_EventSummary.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"
#include "progression/league/LeagueProgressBar.h"
#include "progression/rewards/RewardManager.h"
#include "progression/vanity/UI_Vanity.h"
#include "race/GameManager.h"
#include "race/bean/CharacterArt.h"
#include "race/camera/GameCamera.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/panels/UIManager.h"
#include "ui/screens/Bean3DUI.h"
#include "ui/screens/UpNextSign.h"

REGISTER_TYPE(MenuManager);

namespace {

/// Seconds to take in the league bar before a screen other than the main menu opens.
constexpr float kPauseBeforeDetour = 3;

void PlayMenuMusic() {
    AudioFilesSelectionManager& audio = *ManagersMaster::AudioFilesSelectionManager();
    // A track that is already running is left alone, so opening the menu again does not start it
    // over.
    if (!audio.IsPlayingAudio(AudioSoundRelationType::Mus_Menu)) audio.PlayAudio(AudioSoundRelationType::Mus_Menu);
}

/// A goal that is ready to be claimed, or one that is so new that the player has made no progress on it.
bool IsWorthShowing(const InstanceId& id) {
    const GoalInstance* goal = GoalManager::GetGoalInstance(id);
    if (!goal) return false;
    // Once the coins are claimed, only CanClaimGoal decides, and a value of 0 no longer counts.
    // Before that, a goal at 3 of 10 is passed over, while one at 0 or complete is shown.
    if (goal->claimedLevel == ClaimedLevel::Coins) return GoalManager::CanClaimGoal(id);
    return GoalManager::IsGoalProgressComplete(id) || goal->value == 0;
}

bool HasEventGoalWorthShowing() {
    return std::ranges::any_of(ThemedEventManager::GetGoalsForCurrentEvents(), [](GoalRotations rotation) {
        return std::ranges::any_of(GoalManager::GetActiveGoals(rotation), IsWorthShowing);
    });
}

void OpenMainMenu() { PanelManager::Instance->EnableScreen(PanelID::MainMenu); }

}  // namespace

void MenuManager::TurnOnMenuElements(float timeBetween, bool raceCompleted) {
    StartRoutine(TurnOn(timeBetween, raceCompleted));
}

void MenuManager::TurnOffMenuElements(float timeBetween, bool keepBackgroundOn) {
    StartRoutine(TurnOff(timeBetween, keepBackgroundOn));
}

Routine MenuManager::TurnOn(float timeBetween, bool raceCompleted) {
    PlayMenuMusic();
    PanelManager::Instance->EnableScreen(PanelID::BeanBG);
    UIManager::Bean3DUI()->SetBeanHidden(0, false);
    GameCamera::instance->OnMainMenuOpened();
    co_await Seconds(timeBetween);

    if (GameManager::raceNumber >= 1) co_await ShowLeagueProgress(timeBetween, raceCompleted);
    co_await OpenNextScreen(raceCompleted);
}

Routine MenuManager::ShowLeagueProgress(float timeBetween, bool raceCompleted) {
    PanelManager::Instance->EnableScreen(PanelID::Progress);
    // The bar is held in a local, which the lambda below copies, so the wait keeps to the same bar
    // across frames.
    const Ref<LeagueProgressBar> bar = LeagueProgressBar::instance;
    if (GameManager::lastRaceResults && bar) {
        bar->ShowProgress(*GameManager::lastRaceResults);
        co_await Seconds(timeBetween);
        if (raceCompleted) bar->StartProgressFlow();
    }
    co_await Until([bar] { return bar->IsDoneFilling(); });
    // Cleared only after the filling, so that opening the menu later without a new race does not
    // show the same results again.
    GameManager::lastRaceResults.reset();
}

Routine MenuManager::OpenNextScreen(bool raceCompleted) {
    const int racesWon = PrefsValueHandler::GetInt(Consts::prefRaceNumber);
    // Equality, not a multiple: with an interval of 3 this holds at 3 wins, but not at 2 or 6. The
    // count stays at 3 until the next win, so raceCompleted keeps a plain return to the menu from
    // counting as the prize.
    const bool wonFirstPrize = raceCompleted && racesWon == RewardManager::costumeSettings->LevelRewardInterval;
    if (!wonFirstPrize && !(raceCompleted && HasEventGoalWorthShowing())) co_return OpenMainMenu();

    // The bean cheers its new place in the league, and a sign says where the menu is going, so that the wait is a
    // moment of its own.
    if (const Ref<CharacterArt> bean = UIManager::Bean3DUI()->GetBeanArt(0)) bean->TriggerCelebrate(kPauseBeforeDetour);
    const Ref<UpNextSign> sign = UpNextSign::instance;
    if (sign) sign->Show(wonFirstPrize, kPauseBeforeDetour);
    co_await Seconds(kPauseBeforeDetour);
    if (sign) sign->Hide();
    if (wonFirstPrize) {
        PanelManager::Instance->EnableScreen(PanelID::Vanity);
        // ShowNews comes after EnableScreen, and is skipped if no vanity screen exists.
        if (UI_Vanity::instance) UI_Vanity::instance->ShowNews();  // The prize is what it came to show.
    } else if (racesWon == 1 && ThemedEventManager::IsAnEventCurrentlyActive()) {
        PlayMenuMusic();
        // The main menu is handed over as a callback here instead of being opened at once.
        UI_EventSummary::ShowEventSummaryPanel(OpenMainMenu);
    } else {
        PanelManager::Instance->EnableScreen(PanelID::Goals);
    }
}

Routine MenuManager::TurnOff(float timeBetween, bool keepBackgroundOn) {
    // Hiding only the bean leaves the stage standing. TurnOn reverses either choice, since it
    // enables the screen and shows slot 0 again.
    if (keepBackgroundOn)
        UIManager::Bean3DUI()->SetBeanHidden(0, true);
    else
        PanelManager::Instance->DisableScreen(PanelID::BeanBG);
    co_await Seconds(timeBetween);
    PanelManager::Instance->DisableScreen(PanelID::Progress);
    co_await Seconds(timeBetween);
    PanelManager::Instance->DisableScreen(PanelID::MainMenu);
}
