/*
 * Stages the lobby that comes before a race. EnablePanel enters FindingPlayers, where Tick lets
 * bots in one at a time until playersRequired is reached; PreCountdown then holds the full lobby
 * for a moment before StartRace. SetState restarts the clock on which both waits are measured. The
 * goal card runs beside this: an animation event calls ChangeGoal, which walks through the list of
 * goals fetched when the panel was enabled.
 */
#include "ui/screens/UI_Matchmaking.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalEntry.h"
#include "progression/goals/GoalManager.h"
#include "race/GameManager.h"
#include "race/camera/GameCamera.h"
#include "race/effects/AnimNotify.h"
#include "race/racers/Bot.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(UI_Matchmaking);

namespace {

constexpr float kFullLobbySeconds = 2;

}  // namespace

void UI_Matchmaking::GoalEntryTemplates::Describe(Fields<GoalEntryTemplates>& fields) {
    FIELDS(GoalRotation, Template);
}

void UI_Matchmaking::Describe(Fields<UI_Matchmaking>& fields) {
    fields.Inherit<Panel>();
    FIELDS(playersRequired, initalPlayerWait, minFindPlayerTime, maxFindPlayerTime, goalsRoot, playerCountText,
           sliderPlayerCount, goalAnimator, goalEntryRoot, goalsTextObject, goalsText, tip, goalTemplates, onLobbyFull);
}

void UI_Matchmaking::OnCreated() {
    goalsNotify = goalAnimator->Owner().Get<AnimNotify>().BindListener("SwapGoalsAcross", [this] { ChangeGoal(); });
}

void UI_Matchmaking::EnablePanel() {
    Panel::EnablePanel();
    goalsRoot->SetActive(GoalManager::GetNumIncompleteActiveGoals() > 0);
    SetState(States::FindingPlayers);
    // ChangeGoal adds one before it picks, so -1 makes the first card show goal 0.
    goalIndex = -1;
    goals = GoalManager::GetIncompleteActiveGoals();
    ChangeGoal();
}

void UI_Matchmaking::SetState(States newState) {
    changeStateTime = Time::Now();
    state = newState;
    if (state == States::FindingPlayers) {
        ManagersMaster::BotManager()->RollNewBots();
        // The clock was set back to zero above, so the wait can serve directly as the time of the
        // first join.
        timeOfNextPlayerJoin = initalPlayerWait;
        numPlayers = 1;
    } else {
        onLobbyFull();
    }
    ShowPlayerCount();

    const std::string prefix = fmt::format("{} {} Entered => ", "UI_Matchmaking", EnumName(state));
    PrefsValueHandler::PrintAllCurrentPrefsValues(prefix);
    PrefsValueHandler::PrintAllModifiedPrefsValues(prefix);
}

void UI_Matchmaking::ShowPlayerCount() {
    playerCountText->text = fmt::format("{}/{}", numPlayers, playersRequired);
    // The cast keeps the fraction: 3 of 8 players give 0.375, where a division of integers would
    // give 0.
    sliderPlayerCount->SetValue(static_cast<float>(numPlayers) / playersRequired);
}

void UI_Matchmaking::Tick() {
    if (!IsPanelActive()) return;
    GameCamera::instance->OnMatchmakingOpened();
    if (state == States::FindingPlayers && stateTime() > timeOfNextPlayerJoin)
        LetNextBotJoin();
    else if (state == States::PreCountdown && stateTime() > kFullLobbySeconds)
        StartRace();
}

void UI_Matchmaking::LetNextBotJoin() {
    // Counted from now and not from the planned time, and a tick lets in one bot at most, so a
    // long frame delays the others instead of letting several in together.
    timeOfNextPlayerJoin = stateTime() + Random.Range(minFindPlayerTime, maxFindPlayerTime);
    const int slot = numPlayers++;  // The player stands in slot 0.
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(AudioSoundRelationType::SFX_Impact_Player_Bonk);
    ShowPlayerCount();
    if (numPlayers >= playersRequired) SetState(States::PreCountdown);
    // Bots count from 0 and their slots from 1: the first bot has index 0 and slot 1, and with 8
    // players required the last has index 6 and slot 7. Entering PreCountdown rolls no new bots,
    // so the index still fits.
    ManagersMaster::BotManager()->GetBotAtIndex(slot - 1).ShowOn3DUI(slot);
}

void UI_Matchmaking::StartRace() {
    PanelManager& screens = *UIManager::PanelManager();
    screens.DisableScreen(PanelID::BeanBG);
    // The state stays PreCountdown, so it is Tick's test of IsPanelActive that keeps the race from
    // being started again on the next frame.
    screens.DisableScreenInstant(PanelID::Matchmaking);
    screens.EnableScreen(PanelID::HUD);
    GameManager::StartLevel();
}

void UI_Matchmaking::ChangeGoal() {
    if (goalEntry) goalEntry->Owner().DestroyNow();
    const bool isNewcomer = PrefsValueHandler::GetInt(Consts::prefRaceNumber) <= 0;
    const bool hasGoals = !isNewcomer && !goals.empty();
    goalsTextObject->SetActive(hasGoals);
    tip->SetActive(isNewcomer);  // Someone who has met every goal has run often enough to know how.
    if (!hasGoals) return;

    // Moves on before the checks below, so a goal without an instance or a matching card leaves
    // its turn empty and the next swap still goes forward. Three goals give 0, 1, 2, 0.
    goalIndex = (goalIndex + 1) % std::ssize(goals);
    const GoalInstance* goal = GoalManager::GetGoalInstance(goals[goalIndex]);
    if (!goal) return;
    const auto card = std::ranges::find(goalTemplates, goal->rotation, &GoalEntryTemplates::GoalRotation);
    if (card == goalTemplates.end()) return;
    goalEntry = card->Template->Place(goalEntryRoot.Get()).Get<GoalEntry>();
    goalEntry->Init(goals[goalIndex]);
}
