/*
 * Gathers figures from the race, the player and the stored counters at the moment something
 * happens, and passes them to the hub. The logging methods are static and need no component, but
 * their event names come from EVT_NAMES, which holds the defaults until OnCreated copies the
 * component's own. Completing a track and being eliminated both end in LogTrackTallies. Goal
 * claims arrive through the subscription made in OnCreated.
 */
#include "analytics/telemetry/AnalyticsManager.h"

#include "analytics/hub/Analytics.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "foundation/PlayTimeTracker.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "race/stages/CoinPickup.h"

using Nolbrook::GeneralAnalytics::Analytics, Nolbrook::GeneralAnalytics::AnalyticsState;

REGISTER_TYPE(AnalyticsManager);

AnalyticsManager::EventNames AnalyticsManager::EVT_NAMES;

namespace {

/// Adds one to a stored counter, and returns the new count.
int CountOneMore(const std::string& key) {
    // Capping before adding avoids overflow: a counter at INT_MAX is lowered by one, raised again
    // and so stays there.
    const int count = std::min(PrefsValueHandler::GetInt(key), INT_MAX - 1) + 1;
    PrefsValueHandler::SetInt(key, count);
    return count;
}

EventData::value_type TimeInTrack() {
    return {"time_in_track", ManagersMaster::PlayTimeTracker()->GetMinutesInTrack()};
}

}  // namespace

void AnalyticsManager::EventNames::Describe(Fields<EventNames>& fields) {
    FIELDS(eventDeath, eventCoinsCollected, eventTimesPushedBot, eventRagdollReason, eventOpenedReward,
           eventSessionLength, eventBuyCosmetic);
}

void AnalyticsManager::Describe(Fields<AnalyticsManager>& fields) { FIELDS(eventNames); }

void AnalyticsManager::OnCreated() {
    // This is a copy, so a later change to the component's eventNames does not reach the static
    // methods.
    EVT_NAMES = eventNames;
    goalClaims_ = GoalManager::onGoalClaimed.Subscribe(LogEventGoalCompletion);
}

int AnalyticsManager::CurrentTrackID() { return GetTrackID(GameManager::raceNumber, GameManager::round); }

// The only place where the track's deaths go back to 0. If it is not called, they run on into the
// next track.
void AnalyticsManager::LogTrackStarted() {
    deathsThisTrack = 0;
    Analytics::Instance().LevelStart(CurrentTrackID());
}

void AnalyticsManager::LogTrackComplete() {
    Analytics::Instance().LevelComplete(CurrentTrackID(),
                                        {{"placement", ManagersMaster::Player->placement}, TimeInTrack()});
    LogTrackTallies();
}

void AnalyticsManager::LogEliminated() {
    // Each track has its own stored counter: race 2, round 1 counts under "RaceFailures2_1". The
    // number sent includes this failure. Changing the key's format would start the counts afresh.
    const int failures = CountOneMore(fmt::format("RaceFailures{}_{}", GameManager::raceNumber, GameManager::round));
    Analytics::Instance().LevelFail(CurrentTrackID(), {{"total_track_failures", failures}, TimeInTrack()});
    LogTrackTallies();
}

// Reads the player's tallies as they stand, so it has to run before they are reset for another
// round. Each ragdoll reason gets an event of its own, and with no reasons none is sent.
void AnalyticsManager::LogTrackTallies() {
    AnalyticsState& hub = Analytics::Instance();
    const Player& player = *ManagersMaster::Player;
    hub.Custom(EVT_NAMES.eventCoinsCollected, {{"value", player.coinsCollectedThisRound},
                                               {"bot_collected_coins", player.botCoinsCollectedThisRound},
                                               {"alive_coin_pickups", CoinPickup::alivePickups}});
    hub.Custom(EVT_NAMES.eventTimesPushedBot,
               {{"value", player.timesPushedBot}, {"times_pushed_by_bot", player.timesBotPushed}});
    for (const auto& [reason, count] : player.ragdollReasons)
        hub.Custom(EVT_NAMES.eventRagdollReason, {{"value", reason}, {"total_times", count}});
}

// Building the data raises both counters, so call this once for each death. They go up even if no
// back end takes the event. The first death on a track is reported as 1, since the increment comes
// first.
void AnalyticsManager::LogDeath() {
    Analytics::Instance().Custom(EVT_NAMES.eventDeath, {{"value", CurrentTrackID()},
                                                        {"total_deaths", CountOneMore("TotalDeaths")},
                                                        {"deaths_this_track", ++deathsThisTrack},
                                                        TimeInTrack()});
}

void AnalyticsManager::LogSessionTime(TimeSpan length) {
    Analytics::Instance().Custom(EVT_NAMES.eventSessionLength, {{"value", static_cast<float>(length.TotalMinutes())}});
}

void AnalyticsManager::BoughtCosmetic(const std::string& cosmeticId, int tab) {
    Analytics::Instance().Custom(EVT_NAMES.eventBuyCosmetic, {{"value", tab}, {"cosmetic_id", cosmeticId}});
}

void AnalyticsManager::OpenedReward() {
    Analytics::Instance().Custom(EVT_NAMES.eventOpenedReward, {{"value", CountOneMore("TotalRewards")}});
}

void AnalyticsManager::SendScreenVisitEvent(PanelID screen) { Analytics::Instance().ScreenVisit(EnumName(screen)); }

// The arguments are a rewarded advert, no known network, and the name as its placement.
void AnalyticsManager::OnRewardedAdWatch(const std::string& name) {
    Analytics::Instance().AdComplete(true, std::nullopt, name);
}

// Looks for the goal among the active goals of the current events' rotations. The first rotation
// that has it is reported, and a goal found in none is passed over silently.
void AnalyticsManager::LogEventGoalCompletion(InstanceId goal, ClaimedLevel level) {
    for (const GoalRotations rotation : ThemedEventManager::GetGoalsForCurrentEvents()) {
        if (!std::ranges::count(GoalManager::GetActiveGoals(rotation), goal)) continue;
        const auto [started, count] = GoalManager::GetGoalRotationProgress(rotation);
        // The value is a share: 3 of 4 gives 0.75. The cast comes before the division, because
        // whole numbers would give 0. The colon makes the rotation a section of its own in the ids
        // that SdkEvent sends.
        Analytics::Instance().Custom(
            "event_progress:" + EnumName(rotation),
            {{"value", static_cast<float>(started) / count}, {"claim_level", EnumName(level)}});
        // Keeps one claim to one event, even if several rotations hold the goal.
        return;
    }
}
