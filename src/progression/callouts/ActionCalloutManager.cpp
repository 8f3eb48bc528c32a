/*
 * Passes each reported feat to the tracker that stands under its goal type, and turns the
 * tracker's answer into coins and a text. A request goes through TrackerOf to the tracker, which
 * calls back OnTrackedActionTriggered if the feat counts and has a goal type. OnCreated fills the
 * map that all of this depends on, and until then requests find no tracker and do nothing. Race
 * and round events and saving reach the trackers through TellAll.
 */
#include "progression/callouts/ActionCalloutManager.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutTracker.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "race/racers/Player.h"

REGISTER_TYPE(ActionCalloutManager);

void ActionCalloutManager::Describe(Fields<ActionCalloutManager>& fields) {
    FIELDS(textColour, textSpawnPosition, textFadePosition, textAnimationTime, maxFlyOutCoinsDisplayed,
           coinFlyoutSpawnPosition, coinFlyoutTargetPosition);
}

void ActionCalloutManager::OnCreated() {
    // A tracker whose object is inactive at this moment is left out, and nothing registers it
    // later.
    for (const Ref<ActionCalloutTracker_Base>& tracker : Owner().FindAllInChildren<ActionCalloutTracker_Base>())
        if (tracker->Owner().IsActiveInHierarchy()) Register(*tracker);
}

void ActionCalloutManager::Register(ActionCalloutTracker_Base& tracker) {
    // try_emplace leaves an existing entry alone, so the first tracker to claim a level or
    // consecutive type keeps it.
    for (const GoalTypes type : {tracker.LevelGoalType(), tracker.ConsecutiveGoalType()})
        if (type != GoalTypes::NONE) trackers.try_emplace(type, tracker);

    const GoalTypes lifetime = tracker.LifetimeGoalType();
    // Such a tracker can still be reached under its other types.
    if (lifetime == GoalTypes::NONE) return;
    if (trackers.contains(lifetime))
        Log::Warning("{}'s {} Dictionary already contains a key for {}. You must have duplicates.",
                     "ActionCalloutManager", "trackers", EnumName(lifetime));
    // Unlike the types above, a lifetime type goes to the latest tracker that claims it, even if
    // another already holds the entry.
    trackers[lifetime] = tracker;
}

ActionCalloutTracker_Base* ActionCalloutManager::TrackerOf(GoalTypes action) const {
    const auto found = trackers.find(action);
    return found == trackers.end() ? nullptr : found->second.Get();
}

// Null both when no tracker is found and when the one found does not time its feat, so the timed
// calls ignore instant feats.
ActionCalloutTracker_TimedAction* ActionCalloutManager::TimedTrackerOf(GoalTypes action) const {
    return dynamic_cast<ActionCalloutTracker_TimedAction*>(TrackerOf(action));
}

void ActionCalloutManager::RequestActionCallout(GoalTypes action, std::optional<int> extraCoins) {
    // The tracker adds `extraCoins` to its own reward before the multiplier is applied.
    if (auto* tracker = TrackerOf(action)) tracker->OnActionSuccess(extraCoins);
}

void ActionCalloutManager::RequestActionFailure(GoalTypes action) {
    if (auto* tracker = TrackerOf(action)) tracker->OnActionFailed();
}

void ActionCalloutManager::StartTrackingTimedAction(GoalTypes action) {
    if (auto* tracker = TimedTrackerOf(action)) tracker->StartTrackingAction();
}

void ActionCalloutManager::StopTrackingTimedAction(GoalTypes action) {
    if (auto* tracker = TimedTrackerOf(action)) tracker->StopTrackingAction();
}

// Walks the map by type, so a tracker that stands under three types is called three times. An
// operation passed here must therefore bear repetition: the resets and saves set values and do not
// add to them.
void ActionCalloutManager::TellAll(void (ActionCalloutTracker_Base::*operation)()) {
    for (const auto& [type, tracker] : trackers) std::invoke(operation, *tracker);
}

void ActionCalloutManager::OnNewLevelStarted() { TellAll(&ActionCalloutTracker_Base::OnNewLevelStarted); }
void ActionCalloutManager::OnNewSubLevelStarted() { TellAll(&ActionCalloutTracker_Base::OnNewSubLevelStarted); }
void ActionCalloutManager::OnSubLevelFinished() { TellAll(&ActionCalloutTracker_Base::OnSubLevelFinished); }
void ActionCalloutManager::OnLevelCompleted() { TellAll(&ActionCalloutTracker_Base::OnLevelCompleted); }
void ActionCalloutManager::Save() { TellAll(&ActionCalloutTracker_Base::Save); }

ActionStats ActionCalloutManager::GetActionStats(GoalTypes action) const {
    const auto* tracker = TrackerOf(action);
    // Without a tracker the caller gets zeroed figures, the same as for a feat not yet done.
    return tracker ? tracker->GetStatsData() : StatsData{};
}

TimedActionStats ActionCalloutManager::GetTimedActionStats(GoalTypes action) const {
    const auto* tracker = TimedTrackerOf(action);
    return tracker ? tracker->GetTimedStatsData() : TimedStatsData{};
}

void ActionCalloutManager::OnTrackedActionTriggered(ActionCalloutTracker_Base&, GoalTypes goalType, int coins) {
    // The two steps are independent: a feat worth no coins can still show its text.
    if (coins > 0) Pay(goalType, coins);
    if (goalType != GoalTypes::NONE) Announce(goalType, coins);
}

void ActionCalloutManager::Pay(GoalTypes goalType, int coins) const {
    // With a limit of 5, a payment of 12 adds 7 coins at once and lets 5 fly, while a payment of 3
    // flies whole. Both parts together must equal `coins`, or the player is paid wrongly.
    const int flying = std::min(coins, maxFlyOutCoinsDisplayed);
    if (coins > flying) InventoryManager::AddCurrency(CurrencyTypes::Coins, coins - flying);

    const auto [space, start] = GetCoinFlyoutSpawnData();
    const auto [targetSpace, target] = GetCoinFlyoutTargetPointData();
    InventoryManager::FlyoutCurrency(CurrencyTypes::Coins, flying, space, start, FlyoutAnim::Curved, targetSpace,
                                     target, goalType);
}

void ActionCalloutManager::Announce(GoalTypes goalType, int coins) const {
    const LocIDs text = GoalManager::GetGoalActionCalloutText(goalType);
    // A goal type without a text is paid but not announced.
    if (text == LocIDs::None) return;

    std::vector<std::string> substitutes;
    // The amount is the only substitute, and a feat without coins passes an empty list.
    if (coins > 0) substitutes.push_back(std::to_string(coins));
    const auto [startSpace, start] = GetActionCalloutTextSpawnData();
    const auto [targetSpace, end] = GetActionCalloutTextTargetPointData();
    TextCalloutManager::instance->Spawn(text, substitutes,
                                        {startSpace, start, targetSpace, end, textAnimationTime, {}, textColour});
}

std::pair<SpawnSpace, Vec3> ActionCalloutManager::GetCoinFlyoutSpawnData() const {
    if (coinFlyoutSpawnPosition) return {SpawnSpace::UI, coinFlyoutSpawnPosition->Position()};
    // The position is read at the moment of payment. ManagersMaster::Player must be set by then,
    // as it is dereferenced unchecked.
    return {SpawnSpace::World, ManagersMaster::Player->Owner().Position()};
}

auto ActionCalloutManager::GetCoinFlyoutTargetPointData() const
    -> std::pair<std::optional<SpawnSpace>, std::optional<Vec3>> {
    if (coinFlyoutTargetPosition) return {SpawnSpace::UI, coinFlyoutTargetPosition->Position()};
    // Both halves are empty together, so the call to FlyoutCurrency passes neither a space nor a
    // point.
    return {};
}

// The coordinate type must match the source of the position: canvas for an interface object, world
// for the player.
auto ActionCalloutManager::GetActionCalloutTextSpawnData() const -> std::pair<CoordinatesType, Vec3> {
    if (textSpawnPosition) return {CoordinatesType::UICamera_Canvas, textSpawnPosition->Position()};
    return {CoordinatesType::GameCamera_World, ManagersMaster::Player->Owner().Position()};
}

auto ActionCalloutManager::GetActionCalloutTextTargetPointData() const
    -> std::pair<CoordinatesType, std::optional<Vec3>> {
    if (textFadePosition) return {CoordinatesType::UICamera_Canvas, textFadePosition->Position()};
    // No end point is given here, only a coordinate type, so callers must check the position
    // before they use it.
    return {CoordinatesType::UICamera_Screen, std::nullopt};
}
