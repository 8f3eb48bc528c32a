/*
 * Declares a component that is needed only for its configurable event names and its goal
 * subscription. Everything that logs is static and works from shared state, so there should be one
 * such component at a time: a second would overwrite the names and report each claim again.
 */
#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/InstanceId.h"
#include "progression/goals/GoalTypes.h"
#include "ui/panels/PanelID.h"

#include <string>

/// Turns the game's moments into analytics events. A track is one round of one race.
class AnalyticsManager final : public Component {
public:
    // The initialisers are the names used unless the component's fields say otherwise. A new name
    // must also be listed in Describe to be a field like the rest.
    struct EventNames {
        std::string eventDeath = "death";
        std::string eventCoinsCollected = "coins_collected";
        std::string eventTimesPushedBot = "times_pushed_bots";
        std::string eventRagdollReason = "ragdoll_reason";
        std::string eventOpenedReward = "opened_reward";
        std::string eventSessionLength = "session_length";
        std::string eventBuyCosmetic = "buy_cosmetic";

        static void Describe(Fields<EventNames>& fields);
    };

    static constexpr int TRACKS_PER_RACE = 4;

    EventNames eventNames;

    static void Describe(Fields<AnalyticsManager>& fields);

    // Race 2, round 3 gives 3 + 2 * 4 = 11. Ids stay distinct only while a race's rounds span at
    // most TRACKS_PER_RACE numbers: round 4 of race 0 would equal round 0 of race 1.
    static int GetTrackID(int race, int round) { return round + race * TRACKS_PER_RACE; }
    static int CurrentTrackID();

    static void LogTrackStarted();
    static void LogTrackComplete();
    static void LogEliminated();
    static void LogDeath();
    static void LogSessionTime(TimeSpan length);
    static void BoughtCosmetic(const std::string& cosmeticId, int tab);
    static void OpenedReward();
    static void SendScreenVisitEvent(PanelID screen);
    static void OnRewardedAdWatch(const std::string& name);
    /// The claim of a goal's chest reports nothing, since the goal has left its slot by then.
    static void LogEventGoalCompletion(InstanceId goal, ClaimedLevel level);

    void OnCreated() override;
    void OnDestroyed() override { goalClaims_ = {}; }

private:
    static void LogTrackTallies();

    static EventNames EVT_NAMES;
    // Lives in memory only, unlike the total that LogDeath keeps in the prefs.
    static inline int deathsThisTrack = 0;

    Subscription goalClaims_;
};
