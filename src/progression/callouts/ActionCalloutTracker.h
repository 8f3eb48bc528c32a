#pragma once

#include "engine/scene/Component.h"
#include "progression/callouts/ActionCalloutStats.h"
#include "progression/goals/GoalTypes.h"
#include "ui/audio/AudioSoundRelationType.h"

#include <optional>
#include <string>

/// Counts one feat, keeps its streak, and advances the goals of up to three types.
class ActionCalloutTracker_Base : public Component {
public:
    int coinReward = 2;  ///< Before the coin multiplier.
    /// Seconds. When above 0, a longer gap ends the streak, and so does a new round.
    float timeLimitForConsecutiveSuccess = -1;
    float spamCooldownTime = -1;  ///< Seconds after a success in which another is ignored.
    ActionStats m_statsData;
    std::optional<DateTime> timeOfLastSuccess;  ///< UTC.

    static void Describe(Fields<ActionCalloutTracker_Base>& fields);

    /// Its goals start over with every race.
    virtual GoalTypes LevelGoalType() const = 0;
    /// Also names the stored keys.
    virtual GoalTypes LifetimeGoalType() const = 0;
    /// Its goals start over at a failure.
    virtual GoalTypes ConsecutiveGoalType() const = 0;

    ActionStats GetStatsData() const { return m_statsData; }
    int successesThisSubLevel() const;
    void SetSuccessesThisSubLevel(int count);
    std::string LifetimeSuccessesPrefKey() const;

    virtual void OnActionSuccess(std::optional<int> extraCoins);
    void OnActionFailed();

    virtual void Save();
    virtual void OnNewLevelStarted();
    virtual void OnNewSubLevelStarted();
    virtual void OnSubLevelFinished() {}
    virtual void OnLevelCompleted() {}
    virtual void Reset() {}

    void OnCreated() override;

private:
    void Count(bool continuesStreak);
    /// Returns the type under which the feat is paid and announced.
    GoalTypes ProgressGoals() const;
};

/// A feat that happens in an instant.
class ActionCalloutTracker_OnActionPerformed final : public ActionCalloutTracker_Base {
public:
    GoalTypes levelGoalTypeToTrack = GoalTypes::NONE;
    GoalTypes consecutiveGoalTypeToTrack = GoalTypes::NONE;
    GoalTypes lifetimeGoalTypeToTrack = GoalTypes::NONE;
    AudioSoundRelationType audioToPlayWhenTriggered = AudioSoundRelationType::DO_NOT_PLAY_AUDIO;

    static void Describe(Fields<ActionCalloutTracker_OnActionPerformed>& fields);

    GoalTypes LevelGoalType() const override { return levelGoalTypeToTrack; }
    GoalTypes LifetimeGoalType() const override { return lifetimeGoalTypeToTrack; }
    GoalTypes ConsecutiveGoalType() const override { return consecutiveGoalTypeToTrack; }

    /// The sound plays even for a success that is ignored.
    void OnActionSuccess(std::optional<int> extraCoins) override;
};

/// A feat that lasts. It advances goals by its seconds, and neither pays nor shows a text.
class ActionCalloutTracker_TimedAction final : public ActionCalloutTracker_Base {
public:
    // These two are read crosswise, and the stored keys are named accordingly.
    GoalTypes levelGoalTypeToTrack = GoalTypes::NONE;
    GoalTypes lifetimeGoalTypeToTrack = GoalTypes::NONE;
    AudioSoundRelationType audioToPlayWhenStartAction = AudioSoundRelationType::DO_NOT_PLAY_AUDIO;
    AudioSoundRelationType audioToPlayWhenStopAction = AudioSoundRelationType::DO_NOT_PLAY_AUDIO;
    TimedActionStats m_timedStatsData;

    static void Describe(Fields<ActionCalloutTracker_TimedAction>& fields);

    GoalTypes LevelGoalType() const override { return lifetimeGoalTypeToTrack; }
    GoalTypes LifetimeGoalType() const override { return levelGoalTypeToTrack; }
    GoalTypes ConsecutiveGoalType() const override { return GoalTypes::NONE; }

    void StartTrackingAction();
    void StopTrackingAction();

    TimedActionStats GetTimedStatsData() const { return m_timedStatsData; }
    bool isActionBeingPerformed() const { return m_timedStatsData.isActionCurrentlyBeingPerformed; }
    float accumulatedDurationActionPerformedThisSubLevel() const;
    void SetAccumulatedDurationActionPerformedThisSubLevel(float seconds);
    std::string LongestTimeActionPerformedPrefsKey() const;
    std::string LifetimeAccumulationTimePrefsKey() const;

    void Save() override;
    void OnCreated() override;
    void Tick() override;
};
