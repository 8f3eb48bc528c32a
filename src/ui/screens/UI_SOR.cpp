/*
 * Opens a round by showing the track, perhaps a goal, and a countdown, and then tells GameManager
 * that the countdown is complete. EnablePanel resets the round's flags and picks the state:
 * ShowingChallenge if TrySpawnGoalEntry has placed a card, otherwise straight on to
 * StartCountdown. Tick runs one of the two timers at a time, and the end of the first starts the
 * second. Once hasFinishedCountdown is set, the boost for an advert is refused.
 */
#include "ui/screens/UI_SOR.h"

#include "analytics/adverts/AdManager.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalEntry.h"
#include "progression/goals/GoalManager.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(UI_SOR);

namespace {

using Sound = AudioSoundRelationType;

constexpr std::array kCountdownSounds{Sound::UI_RaceCountdown1, Sound::UI_RaceCountdown2, Sound::UI_RaceCountdown3};

// Rounds count from 0, so the odd values are the second round, the fourth and so on. Race number 0
// does not qualify.
bool IsBoostRound() { return GameManager::round % 2 == 1 && GameManager::raceNumber != 0; }

}  // namespace

void UI_SOR::Describe(Fields<UI_SOR>& fields) {
    fields.Inherit<Panel>();
    FIELDS(countdownButton, countdownSeconds, countdownText, trackRoundText, trackProgressTickAnims,
           extraDelayTimeUntilCountdownStartIfChallengeActive);
    METHODS(WatchAdForSpeedBoost);
}

void UI_SOR::EnablePanel() {
    constexpr std::string_view prefix = "UI_SOR EnablePanel Invoked => ";
    PrefsValueHandler::PrintAllCurrentPrefsValues(prefix);
    PrefsValueHandler::PrintAllModifiedPrefsValues(prefix);
    Panel::EnablePanel();

    hasWatchedSpeedBoost = hasFinishedCountdown = false;
    countdownButton->SetActive(IsBoostRound() && AdManager::IsRewardedAdAvailable());
    countdownText->SetTextDirectly("");
    SetTrackProgress(GameManager::round);
    if (TrySpawnGoalEntry())
        state = State::ShowingChallenge;
    else
        StartCountdown();
}

void UI_SOR::SetTrackProgress(int round) {
    trackRoundText->SetCSVLineNo(LocIDs::Track, round + 1);
    for (int i = 0; i < std::ssize(trackProgressTickAnims); ++i) {
        // With round 2, ticks 0 and 1 are filled and the others are empty. A filled tick is also
        // put straight into its idle state.
        if (i < round) trackProgressTickAnims[i]->Play("OnIdle");
        trackProgressTickAnims[i]->SetBool("Filled", i < round);
    }
}

bool UI_SOR::TrySpawnGoalEntry() {
    if (PrefsValueHandler::GetInt(Consts::prefRaceNumber) <= 0) return false;
    // The card of an earlier round stays on the panel until this point; without this the cards
    // would pile up.
    if (previouslySpawnedGoalEntry) previouslySpawnedGoalEntry->Owner().DestroyNow();

    for (const InstanceId& goal : GoalManager::GetIncompleteActiveGoals()) {
        GoalRotations rotation = GoalRotations::Default;
        const AssetRef<Template> card = GoalManager::GetGoalEntryTemplate_PreGame(goal, rotation);
        // The first goal that has both a card and a rotation other than Default is shown, and the
        // search ends there.
        if (rotation == GoalRotations::Default || !card) continue;
        previouslySpawnedGoalEntry = card->Place(&Owner()).Get<GoalEntry>();
        previouslySpawnedGoalEntry->Init(goal);
        remainingGoalDisplayTime = extraDelayTimeUntilCountdownStartIfChallengeActive;
        return true;
    }
    return false;
}

void UI_SOR::StartCountdown() {
    state = State::PerformingCountdown;
    remainingCountdownTime = countdownSeconds;
    countdownInProgress = true;
    // The same sum as CountDown makes at full time: with 3 seconds this reads 4 until the next
    // tick brings 3.
    countdownText->SetTextDirectly(std::to_string(countdownSeconds + 1));
}

void UI_SOR::Tick() {
    if (!IsPanelActive()) return;
    if (state == State::ShowingChallenge) {
        remainingGoalDisplayTime -= Time::Delta();
        if (remainingGoalDisplayTime < 0) StartCountdown();
    } else if (countdownInProgress) {
        CountDown();
    }
}

void UI_SOR::CountDown() {
    remainingCountdownTime -= Time::Delta();
    // The conversion to int drops the fraction: with 2.9 seconds left the text is 3, with 1.4 it
    // is 2, and with 0.5 it is 1.
    if (remainingCountdownTime >= 0 || hasFinishedCountdown) return ShowNumber(remainingCountdownTime + 1);
    countdownText->SetCSVLineNo(LocIDs::Go_Countdown);
    countdownInProgress = false;
    hasFinishedCountdown = true;
    GameManager::CountdownComplete();
}

void UI_SOR::ShowNumber(int number) {
    countdownText->SetTextDirectly(std::to_string(number));
    // The text is written on every call, but a sound plays only when the number changes. When the
    // advert restarts the countdown, the number can go from 1 back to 3, and the sounds are heard
    // again.
    if (std::exchange(lastDisplayedNumber, number) == number) return;
    // The sounds cover 1 to 3, so a longer countdown begins in silence.
    if (number >= 1 && number <= std::ssize(kCountdownSounds))
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(kCountdownSounds[number - 1]);
}

void UI_SOR::WatchAdForSpeedBoost() {
    // A press that began in the last moment of the countdown ends after the start.
    if (hasFinishedCountdown || std::exchange(hasWatchedSpeedBoost, true)) return;
    // Only the time is put back. If the goal is still on show, StartCountdown sets the same value
    // again later.
    remainingCountdownTime = countdownSeconds;
    countdownButton->SetActive(false);
    AdManager::ShowRewardedAd("Boost", [] { ManagersMaster::Player->GiveSpeedBoost(); }, "Boost");
}
