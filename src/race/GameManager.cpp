/*
 * Moves the race from one state to the next and does the work that belongs to a particular move,
 * while SetState does what belongs to leaving and entering a state. StartLevel leads to the
 * countdown, CountdownComplete to the running, and then OnReachedFinish or OnEliminated ends the
 * round. From there NextRound, Revive, or ResetRace brings on another countdown, and ReturnToMenu
 * ends the race. The number of racers, the last place and the final all follow from round, so
 * round must be right before SetState is called.
 */
#include "race/GameManager.h"

#include "analytics/adverts/AdManager.h"
#include "analytics/telemetry/AnalyticsManager.h"
#include "engine/Application.h"
#include "events/palettes/ColourManager.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/callouts/TextCalloutManager.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/Leaderboard.h"
#include "race/camera/GameCamera.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplayManager.h"
#include "race/stages/LevelManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIManager.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/UI_Elimination.h"
#include "ui/screens/UI_SOR.h"

namespace {

using Sound = AudioSoundRelationType;

// The stored race number is read within this bound, which leaves room in an int for the 1 added
// with each win.
constexpr int kLastRaceNumber = 1'000'000'000;

void Callout(GoalTypes feat) { ManagersMaster::ActionCalloutManager()->RequestActionCallout(feat, 0); }

// Called for a new round, a restarted race and the return to the menu, but not by Revive, or the
// round's one revive would be on offer again.
void OfferReviveAgain() {
    if (UI_Elimination::instance) UI_Elimination::instance->hasRevivedThisRound = false;
}

/// A cannon can land the player on the finish in last place. The player still goes on, and the last bot does not.
void LiftPlayerOutOfLastPlace() {
    Player& player = *ManagersMaster::Player;
    if (player.placement != GameManager::eliminationPlacement()) return;
    // With 5 racers the last placement is 4: a player at 4 trades with the bot at 3. In the final
    // it is 1 for 0, which makes the player first.
    if (Bot* last = ManagersMaster::BotManager()->GetBotAtPlacement(player.placement - 1))
        std::swap(last->placement, player.placement);
}

}  // namespace

// One racer fewer each round. With 9 bots, round 0 has 9 - 0 + 1 = 10 racers, and round 8 has 2,
// which is the final.
int GameManager::numberOfPlayers() { return ManagersMaster::BotManager()->initialNumberOfBots - round + 1; }

bool GameManager::shouldUpdateGame() {
    return (state == State::Gameplay || state == State::EOR) && !AdManager::AdActive;
}

void GameManager::Init() {
    Application::SetTargetFrameRate(
        PrefsValueHandler::GetIntInRange(Consts::prefUserFPSSelection, Consts::highPerformanceFPS, 1));
    raceNumber = PrefsValueHandler::GetIntInRange(Consts::prefRaceNumber, 0, 0, kLastRaceNumber);
    // Equal ends and no rewards: at start-up there is no progress to show.
    lastRaceResults = LastRaceResults{raceNumber, raceNumber};
    ManagersMaster::LevelManager()->SpawnLevel();
    ManagersMaster::ColourManager()->SelectPalette(raceNumber);
}

void GameManager::Start() {
    ToggleAllPlayers(false);
    SetState(State::Menu);
    ManagersMaster::MenuManager()->TurnOnMenuElements(0, false);
}

void GameManager::ToggleAllPlayers(bool visible) {
    for (const Ref<Character> bean : Character::instances) bean->Owner().SetActive(visible);
    PlayerDisplayManager& tags = *ManagersMaster::PlayerDisplayManager();
    for (int i = 0; i < ManagersMaster::BotManager()->BotsCount(); ++i) tags.ToggleBotDisplay(i, visible);
    tags.TogglePlayerDisplay(visible);
}

// Does not set round, which is 0 at start-up and put back to 0 by ReturnToMenu. The bots are reset
// before SetState, because entering the countdown calls them again for the new level.
void GameManager::StartLevel() {
    ++racesAttemptedByPlayerThisSession;
    ToggleAllPlayers(true);
    ManagersMaster::BotManager()->ResetRace();
    InventoryManager::ClearUsedRandomBeans();
    ManagersMaster::BotManager()->OnStartNewRace();
    SetState(State::Countdown);

    Leaderboard::instance->UpdatePlacements();
    ManagersMaster::ActionCalloutManager()->OnNewLevelStarted();
    UIManager::PanelManager()->EnableScreen(PanelID::Currency);
    ManagersMaster::LevelManager()->SetFirstTrackActive();
    for (const Sound sound : {Sound::AMB_Menu, Sound::Mus_Menu})
        ManagersMaster::AudioFilesSelectionManager()->StopAudio(sound);
}

void GameManager::CountdownComplete() {
    GoalManager::StartLevel();
    AnalyticsManager::LogTrackStarted();
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(Sound::UI_RaceCountDownGo);
    SetState(State::Gameplay);
}

void GameManager::OnReachedFinish() {
    // Comes first, since the first-place test and the search for the eliminated bot both depend on
    // the placements it may swap.
    LiftPlayerOutOfLastPlace();
    AnalyticsManager::LogTrackComplete();
    Callout(GoalTypes::CompleteTrack);
    Callout(GoalTypes::WinConsecutiveTrack);
    // After the final, the end-of-round screen calls the first place out.
    if (ManagersMaster::Player->placement == 0 && !isRaceComplete()) Callout(GoalTypes::WinFirstPlace);

    // Looked up now, because NextRound raises round and with it moves eliminationPlacement.
    eliminatedBeanOfThisRound = ManagersMaster::BotManager()->GetBotAtPlacement(eliminationPlacement());
    if (eliminatedBeanOfThisRound)
        Log::Info("{} was eliminated during round {}", eliminatedBeanOfThisRound->Owner().name, round);
    for (const Sound sound : {Sound::UI_RaceFinished, Sound::UI_RaceFinishedSting})
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(sound);
    // Last, because in the final this runs WinRace, which raises raceNumber; the calls above still
    // belong to the race just run.
    SetState(State::EOR);
}

void GameManager::OnEliminated() {
    AnalyticsManager::LogEliminated();
    ManagersMaster::BotManager()->OnRaceLost();
    // A revive does not restore this, so a race won after one does not count as consecutive to the
    // win before.
    playerWonLastRace = false;
    for (const GoalTypes streak :
         {GoalTypes::WinFirstPlace, GoalTypes::WinConsecutiveRace, GoalTypes::WinConsecutiveTrack})
        ManagersMaster::ActionCalloutManager()->RequestActionFailure(streak);
    SetState(State::EOREliminated);
}

// A button's animation or an advert's reward can arrive after its screen has gone, hence the tests of the state.

void GameManager::NextRound() {
    // A second press finds the state at Countdown and does nothing, so round goes up once. After
    // the final there is no round to go on to.
    if (state != State::EOR || isRaceComplete()) return;
    ManagersMaster::BotManager()->NextRound();
    ++round;
    SetState(State::Countdown);
    OfferReviveAgain();
}

void GameManager::Revive() {
    // round stays the same, so the player runs again against as many racers as before.
    if (state == State::EOREliminated) SetState(State::Countdown);
}

// Starts again from round 0 with new bots; raceNumber is kept, as only a win raises it.
void GameManager::ResetRace() {
    ManagersMaster::BotManager()->RollNewBots();
    ManagersMaster::BotManager()->ResetRace();
    round = 0;
    SetState(State::Countdown);
    OfferReviveAgain();
}

void GameManager::ReturnToMenu(bool raceCompleted) {
    // A repeated call ends here, so the menu is not turned on twice.
    if (state == State::Menu) return;
    ToggleAllPlayers(false);
    round = 0;
    SetState(State::Menu);
    OfferReviveAgain();
    if (UI_SOR::instance) UI_SOR::instance->CancelCountdown();
    if (TextCalloutManager::instance) TextCalloutManager::instance->EndAll();  // The race's texts stay with it.

    ManagersMaster::MenuManager()->TurnOnMenuElements(0.5f, raceCompleted);
    ManagersMaster::LevelManager()->RemoveTracks();
    GameCamera::instance->SetState(GameCamera::State::MainMenu);
}

void GameManager::ToggleGamePerformance() {
    // A rate other than the high one switches to the high one. The result is stored for Init to
    // apply at the next start.
    const bool isFast = Application::TargetFrameRate() == Consts::highPerformanceFPS;
    Application::SetTargetFrameRate(isFast ? Consts::batterySaverFPS : Consts::highPerformanceFPS);
    PrefsValueHandler::SetInt(Consts::prefUserFPSSelection, Application::TargetFrameRate());
}
