#pragma once

#include "core/Color.h"
#include "progression/callouts/ActionCalloutStats.h"
#include "progression/callouts/TextCalloutManager.h"
#include "progression/goals/GoalTypes.h"
#include "ui/currency/FlyoutTypes.h"

#include <map>

class ActionCalloutTracker_Base;
class ActionCalloutTracker_TimedAction;

/// Where the game reports the player's feats. The trackers below its object count them and advance the goals; it pays
/// and announces them. A feat that has no tracker is ignored. Here a "level" is a race, and a "sub-level" a round.
class ActionCalloutManager final : public Component {
public:
    using StatsData = ActionStats;
    using TimedStatsData = TimedActionStats;
    using CoordinatesType = TextCalloutManager::CoordinatesType;

    // The four places are objects of the interface, and optional. Without them, things start at the player's bean.
    Color textColour;
    Ref<SceneObject> textSpawnPosition;
    Ref<SceneObject> textFadePosition;
    float textAnimationTime = 2;      ///< Seconds.
    int maxFlyOutCoinsDisplayed = 5;  ///< The rest of a payment is added at once.
    Ref<SceneObject> coinFlyoutSpawnPosition;
    Ref<SceneObject> coinFlyoutTargetPosition;

    static void Describe(Fields<ActionCalloutManager>& fields);

    void RequestActionCallout(GoalTypes action, std::optional<int> extraCoins = {});
    /// Breaks the feat's streak.
    void RequestActionFailure(GoalTypes action);
    void StartTrackingTimedAction(GoalTypes action);
    void StopTrackingTimedAction(GoalTypes action);

    void OnNewLevelStarted();
    void OnNewSubLevelStarted();
    void OnSubLevelFinished();
    void OnLevelCompleted();
    void Save();

    StatsData GetActionStats(GoalTypes action) const;
    TimedStatsData GetTimedActionStats(GoalTypes action) const;

    /// For the trackers: pays a feat and shows its text.
    void OnTrackedActionTriggered(ActionCalloutTracker_Base& tracker, GoalTypes goalType, int coins);

    std::pair<SpawnSpace, Vec3> GetCoinFlyoutSpawnData() const;
    std::pair<std::optional<SpawnSpace>, std::optional<Vec3>> GetCoinFlyoutTargetPointData() const;
    std::pair<CoordinatesType, Vec3> GetActionCalloutTextSpawnData() const;
    std::pair<CoordinatesType, std::optional<Vec3>> GetActionCalloutTextTargetPointData() const;

    void OnCreated() override;

private:
    void Register(ActionCalloutTracker_Base& tracker);
    ActionCalloutTracker_Base* TrackerOf(GoalTypes action) const;
    ActionCalloutTracker_TimedAction* TimedTrackerOf(GoalTypes action) const;
    void TellAll(void (ActionCalloutTracker_Base::*operation)());
    void Pay(GoalTypes goalType, int coins) const;
    void Announce(GoalTypes goalType, int coins) const;

    std::map<GoalTypes, Ref<ActionCalloutTracker_Base>> trackers;  ///< A tracker stands under each of its types.
};
