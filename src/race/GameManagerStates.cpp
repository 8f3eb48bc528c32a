// What happens on leaving and on entering each state of the race.
#include "race/GameManager.h"

#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/PlayTimeTracker.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/Leaderboard.h"
#include "progression/rewards/RewardManager.h"
#include "race/camera/GameCamera.h"
#include "race/racers/BotManager.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplayManager.h"
#include "race/stages/FinishLine.h"
#include "race/stages/LevelManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIManager.h"

namespace GameManager {
namespace {

// Runs while state still holds the old value, and closes what that state had on screen, whichever
// state comes next.
void Leave(State oldState) {
    PanelManager& screens = *UIManager::PanelManager();
    switch (oldState) {
    case State::Menu: break;
    case State::Countdown:
        screens.DisableScreen(PanelID::SOR);
        ManagersMaster::PlayerDisplayManager()->SetIsInCountdown(false);
        break;
    case State::Gameplay:
        screens.DisableScreen(PanelID::HUD);
        ManagersMaster::ActionCalloutManager()->StopTrackingTimedAction(GoalTypes::AirTime);
        break;
    case State::EOR: screens.DisableScreen(PanelID::EOR); break;
    case State::EOREliminated: screens.DisableScreen(PanelID::Elimination); break;
    }
}

// Serves a new race, a next round, a revive and a restart alike, so it sets up everything anew.
// The level is spawned before the leaderboard, player, bots and camera are told of the round, and
// the SOR screen opens once they are in place.
void EnterCountdown() {
    Character::RecallAll();
    UIManager::PanelManager()->DisableScreenInstant(PanelID::HUD);
    ManagersMaster::PlayTimeTracker()->StartTrack();
    ManagersMaster::LevelManager()->SpawnLevel();
    Leaderboard::instance->OnLevelSpawned();

    ManagersMaster::Player->SetOnPodium(false, Vec3(1));
    ManagersMaster::Player->Reset(false, true);
    ManagersMaster::BotManager()->OnLevelSpawned();
    GameCamera::instance->OnRoundStarted();

    UIManager::PanelManager()->EnableScreen(PanelID::SOR);
    ManagersMaster::PlayerDisplayManager()->SetIsInCountdown(true);
    ManagersMaster::ActionCalloutManager()->OnNewSubLevelStarted();
}

void EnterGameplay() {
    UIManager::PanelManager()->EnableScreen(PanelID::HUD);
    for (const Ref<Character> bean : Character::instances) bean->OnRaceStarted();
}

void WinRace() {
    ActionCalloutManager& callouts = *ManagersMaster::ActionCalloutManager();
    // Tested before the flag is set below: a first win gives no such callout, and a second in a
    // row does.
    if (playerWonLastRace) callouts.RequestActionCallout(GoalTypes::WinConsecutiveRace, 0);
    callouts.RequestActionCallout(GoalTypes::CompleteRace, 0);
    callouts.OnLevelCompleted();
    GoalManager::EndLevel();
    playerWonLastRace = true;

    // Uses raceNumber before it goes up. Winning with 12 gives the rewards from 12 to 13, and 13
    // is stored further down.
    lastRaceResults =
        LastRaceResults{raceNumber, raceNumber + 1, RewardManager::GiveRaceRewards(raceNumber, raceNumber + 1)};
    // Also tested with the old number: with 50 races, a win at 49 does not count as looped and a
    // win at 50 does. The upper bound of INT_MAX - 1 keeps the added 1 from overflowing.
    if (raceNumber >= ManagersMaster::LevelManager()->RacesCount())
        PrefsValueHandler::SetInt(Consts::prefRacesLoopedCount,
                                  PrefsValueHandler::GetIntInRange(Consts::prefRacesLoopedCount, 0, 0, INT_MAX - 1) +
                                      1);
    PrefsValueHandler::SetInt(Consts::prefRaceNumber, ++raceNumber);
    ManagersMaster::BotManager()->OnRaceCompleted();
    // Saved last, when the rewards, the new race number and the bots' changes are all in.
    ManagersMaster::Save();
}

// Runs after each round the player gets through; only the final goes on to WinRace.
void EnterEndOfRound() {
    FinishLineDisplay::OnPlayerReachedFinish();
    ManagersMaster::ActionCalloutManager()->OnSubLevelFinished();
    if (isRaceComplete()) WinRace();
}

void EnterEliminated() {
    UIManager::PanelManager()->EnableScreen(PanelID::Elimination);
    InventoryManager::Save();
}

}  // namespace

// state changes between Leave and the entering function, so each finds its own state current.
// Setting the same state again is not skipped: a restart during the countdown closes the SOR
// screen and enters the countdown afresh.
void SetState(State newState) {
    stateStartTime = Time::Now();
    Leave(state);
    state = newState;
    switch (state) {
    case State::Menu: return Character::RecallAll();
    case State::Countdown: return EnterCountdown();
    case State::Gameplay: return EnterGameplay();
    case State::EOR: return EnterEndOfRound();
    case State::EOREliminated: return EnterEliminated();
    }
}

}  // namespace GameManager
