/*
 * Keeps the figures of instant and lasting feats and advances their goals. For an instant feat,
 * OnActionSuccess judges cooldown and streak, Count updates the figures, ProgressGoals picks the
 * type to pay, and the manager is told. A lasting feat runs from StartTrackingAction through Tick
 * to StopTrackingAction, which books its seconds. Figures by round are indexed with
 * GameManager::round, so the round must be up to date before a feat is reported. Stored figures
 * are read in OnCreated and written in Save.
 */
#include "progression/callouts/ActionCalloutTracker.h"

#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/catalogue/CurrencyCollection.h"
#include "progression/goals/GoalManager.h"
#include "race/GameManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(ActionCalloutTracker_OnActionPerformed);
REGISTER_TYPE(ActionCalloutTracker_TimedAction);

namespace {

template <class T> T OfThisRound(const std::vector<T>& byRound) {
    // A round without an entry reads as 0, so nobody has to prepare the list when a round starts.
    return GameManager::round < std::ssize(byRound) ? byRound[GameManager::round] : 0;
}

template <class T> void SetForThisRound(std::vector<T>& byRound, T value) {
    // In round 2 with one entry, the list grows to three, and the skipped round 1 is filled with
    // 0.
    if (GameManager::round >= std::ssize(byRound)) byRound.resize(GameManager::round + 1);
    byRound[GameManager::round] = value;
}

void PlayIfSet(AudioSoundRelationType sound) {
    if (sound != AudioSoundRelationType::DO_NOT_PLAY_AUDIO)
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(sound);
}

}  // namespace

void ActionCalloutTracker_Base::Describe(Fields<ActionCalloutTracker_Base>& fields) {
    FIELDS(coinReward, timeLimitForConsecutiveSuccess, spamCooldownTime);
}

std::string ActionCalloutTracker_Base::LifetimeSuccessesPrefKey() const {
    // The key contains the goal type's name, so renaming the enumeration's member would leave the
    // stored count unread.
    return fmt::format("ActionCallout_{}", EnumName(LifetimeGoalType()));
}

void ActionCalloutTracker_Base::OnCreated() {
    m_statsData.lifetimeSuccessesCount = PrefsValueHandler::GetInt(LifetimeSuccessesPrefKey());
}

void ActionCalloutTracker_Base::Save() {
    PrefsValueHandler::SetInt(LifetimeSuccessesPrefKey(), std::max(0, m_statsData.lifetimeSuccessesCount));
}

int ActionCalloutTracker_Base::successesThisSubLevel() const { return OfThisRound(m_statsData.successesPerSubLevel); }

void ActionCalloutTracker_Base::SetSuccessesThisSubLevel(int count) {
    SetForThisRound(m_statsData.successesPerSubLevel, count);
}

void ActionCalloutTracker_Base::OnNewLevelStarted() {
    // The streak itself, the session count and the lifetime count carry over into the new race.
    m_statsData.highestConsecutiveSuccessesThisLevel = 0;
    m_statsData.successesPerSubLevel.clear();
    if (LevelGoalType() != GoalTypes::NONE) GoalManager::ResetGoal(LevelGoalType());
}

void ActionCalloutTracker_Base::OnNewSubLevelStarted() {
    if (timeLimitForConsecutiveSuccess > 0) {
        // Forgetting the time also lifts the cooldown, so the first success of the round counts at
        // once. Without a time limit the streak runs on across rounds.
        timeOfLastSuccess.reset();
        m_statsData.consecutiveSuccessesCount = 0;
    }
    Reset();
}

void ActionCalloutTracker_Base::OnActionSuccess(std::optional<int> extraCoins) {
    const DateTime now = Time::UtcNow();
    bool continuesStreak = false;
    if (timeOfLastSuccess) {
        // Measured from the last success that counted. With a cooldown of 0.5, one that comes
        // after 0.2 seconds is dropped and does not move `timeOfLastSuccess`, so repeated attempts
        // cannot prolong the silence.
        const double elapsed = (now - *timeOfLastSuccess).TotalSeconds();
        // A clock that was set back must not silence the feat until it has caught up.
        if (elapsed >= 0 && elapsed < spamCooldownTime) return;
        // With a limit of 5, a gap of 4 seconds continues the streak and one of 5 ends it. At the
        // default of -1 no gap ends it.
        continuesStreak = timeLimitForConsecutiveSuccess <= 0 || elapsed < timeLimitForConsecutiveSuccess;
    }
    timeOfLastSuccess = now;
    Count(continuesStreak);

    const GoalTypes goalType = ProgressGoals();
    // A tracker without goal types still counts, but is neither paid nor announced.
    if (goalType == GoalTypes::NONE) return;
    // Rounding comes last and goes up: a reward of 2 with 1 extra at a multiplier of 1.5 gives
    // 4.5, so 5 coins are paid.
    const int coins = std::ceil(Helpers::GetTotalCoinMultiplier() * (coinReward + extraCoins.value_or(0)));
    ManagersMaster::ActionCalloutManager()->OnTrackedActionTriggered(*this, goalType, coins);
}

void ActionCalloutTracker_Base::Count(bool continuesStreak) {
    ActionStats& stats = m_statsData;
    // A new streak starts at 1, because the present success belongs to it.
    stats.consecutiveSuccessesCount = continuesStreak ? stats.consecutiveSuccessesCount + 1 : 1;
    stats.highestConsecutiveSuccessesThisLevel =
        std::max(stats.highestConsecutiveSuccessesThisLevel, stats.consecutiveSuccessesCount);
    // This count is stored and grows from launch to launch, hence the saturating addition.
    stats.lifetimeSuccessesCount = SaturatingAdd(stats.lifetimeSuccessesCount, 1);
    ++stats.sessionSuccessesCount;
    // The race's total is not kept separately. ActionStats sums it from the rounds.
    SetSuccessesThisSubLevel(successesThisSubLevel() + 1);
}

GoalTypes ActionCalloutTracker_Base::ProgressGoals() const {
    GoalTypes last = GoalTypes::NONE;
    // The order decides the result, since the last type that is set is returned: level before
    // consecutive before lifetime. With only lifetime and consecutive set, the feat is paid as
    // consecutive.
    for (const GoalTypes type : {LifetimeGoalType(), ConsecutiveGoalType(), LevelGoalType()}) {
        if (type == GoalTypes::NONE) continue;
        GoalManager::ProgressGoal(type, 1, false);
        last = type;
    }
    return last;
}

void ActionCalloutTracker_Base::OnActionFailed() {
    // `timeOfLastSuccess` stays, so the cooldown still holds after a failure. The next success may
    // count as continuing, but 0 + 1 gives 1 as well.
    m_statsData.consecutiveSuccessesCount = 0;
    if (ConsecutiveGoalType() != GoalTypes::NONE) GoalManager::ResetGoal(ConsecutiveGoalType());
}

void ActionCalloutTracker_OnActionPerformed::Describe(Fields<ActionCalloutTracker_OnActionPerformed>& fields) {
    fields.Inherit<ActionCalloutTracker_Base>();
    FIELDS(levelGoalTypeToTrack, consecutiveGoalTypeToTrack, lifetimeGoalTypeToTrack, audioToPlayWhenTriggered);
}

void ActionCalloutTracker_OnActionPerformed::OnActionSuccess(std::optional<int> extraCoins) {
    ActionCalloutTracker_Base::OnActionSuccess(extraCoins);
    PlayIfSet(audioToPlayWhenTriggered);
}

void ActionCalloutTracker_TimedAction::Describe(Fields<ActionCalloutTracker_TimedAction>& fields) {
    fields.Inherit<ActionCalloutTracker_Base>();
    FIELDS(levelGoalTypeToTrack, lifetimeGoalTypeToTrack, audioToPlayWhenStartAction, audioToPlayWhenStopAction);
}

std::string ActionCalloutTracker_TimedAction::LongestTimeActionPerformedPrefsKey() const {
    // The type comes from the crossed getter, so uncrossing the getters would change this key and
    // leave stored times unread.
    return fmt::format("LongestActionTime_{}", EnumName(LifetimeGoalType()));
}

std::string ActionCalloutTracker_TimedAction::LifetimeAccumulationTimePrefsKey() const {
    return fmt::format("LifetimeActionTime_{}", EnumName(LifetimeGoalType()));
}

void ActionCalloutTracker_TimedAction::OnCreated() {
    ActionCalloutTracker_Base::OnCreated();
    TimedActionStats& stats = m_timedStatsData;
    stats.longestTimeThisActionHasBeenPerformed = PrefsValueHandler::GetFloat(LongestTimeActionPerformedPrefsKey());
    stats.lifetimeDurationActionHasPerformed = PrefsValueHandler::GetFloat(LifetimeAccumulationTimePrefsKey());
}

void ActionCalloutTracker_TimedAction::Save() {
    ActionCalloutTracker_Base::Save();
    // A feat still under way is not included, because its seconds are added only when it stops.
    const TimedActionStats& stats = m_timedStatsData;
    PrefsValueHandler::SetFloat(LongestTimeActionPerformedPrefsKey(), stats.longestTimeThisActionHasBeenPerformed);
    PrefsValueHandler::SetFloat(LifetimeAccumulationTimePrefsKey(), stats.lifetimeDurationActionHasPerformed);
}

float ActionCalloutTracker_TimedAction::accumulatedDurationActionPerformedThisSubLevel() const {
    return OfThisRound(m_timedStatsData.accumulatedDurationActionPerformedPerSubLevel);
}

void ActionCalloutTracker_TimedAction::SetAccumulatedDurationActionPerformedThisSubLevel(float seconds) {
    SetForThisRound(m_timedStatsData.accumulatedDurationActionPerformedPerSubLevel, seconds);
}

void ActionCalloutTracker_TimedAction::StartTrackingAction() {
    // A second start during the feat changes nothing, so the time does not begin again and the
    // sound is not repeated.
    if (std::exchange(m_timedStatsData.isActionCurrentlyBeingPerformed, true)) return;
    // Cleared here and not at the stop, so the last duration can still be read between two feats.
    m_timedStatsData.durationActionHasPerformed = 0;
    PlayIfSet(audioToPlayWhenStartAction);
}

void ActionCalloutTracker_TimedAction::Tick() {
    // Time comes from summed frame steps, so a feat that starts and stops between two ticks lasts
    // 0 seconds.
    if (isActionBeingPerformed()) m_timedStatsData.durationActionHasPerformed += Time::Delta();
}

void ActionCalloutTracker_TimedAction::StopTrackingAction() {
    TimedActionStats& stats = m_timedStatsData;
    // Without this check, a second stop would book the last duration again.
    if (!std::exchange(stats.isActionCurrentlyBeingPerformed, false)) return;
    PlayIfSet(audioToPlayWhenStopAction);

    const float seconds = stats.durationActionHasPerformed;
    // All the seconds go to the round in which the feat stops, even if it began in an earlier one.
    SetAccumulatedDurationActionPerformedThisSubLevel(accumulatedDurationActionPerformedThisSubLevel() + seconds);
    stats.accumulatedDurationActionHasPerformedThisSession += seconds;
    stats.lifetimeDurationActionHasPerformed += seconds;
    stats.longestTimeThisActionHasBeenPerformed = std::max(stats.longestTimeThisActionHasBeenPerformed, seconds);
    // The goals advance by seconds here, not by 1 as for an instant feat. There is no consecutive
    // type to consider, as this class always returns NONE for it.
    for (const GoalTypes type : {LifetimeGoalType(), LevelGoalType()})
        if (type != GoalTypes::NONE) GoalManager::ProgressGoal(type, seconds, false);
}
