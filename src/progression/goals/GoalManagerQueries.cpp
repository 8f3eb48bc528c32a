/*
 * Answers questions about definitions, goals and active slots without changing any goal. Lookups
 * by id go through GetGoalInstance, and an unknown id ends in null, nothing or a fallback value.
 * The time queries build on each other: the end time gives the time remaining, which decides
 * whether a claim is due and what a rush costs. Queries over activeGoals dereference their goals
 * unchecked, relying on ActivateGoal to admit only known ids.
 */
#include "engine/scene/Time.h"
#include "foundation/Consts.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"

namespace GoalManager {
namespace {

AssetRef<Template> CardFor(const InstanceId& id, AssetRef<Template> GoalRotationData::* card) {
    const GoalInstance* goal = GetGoalInstance(id);
    return goal ? goal->rotationInst->rotationData->*card : nullptr;
}

}  // namespace

const GoalData* GetGoalData(const std::string& goalId) {
    const auto found = settings->goalsDict.find(goalId);
    return found == settings->goalsDict.end() ? nullptr : found->second;
}

const GoalRotationData* GetGoalRotationData(GoalRotations rotation) {
    const auto found = settings->rotationsDict.find(rotation);
    return found == settings->rotationsDict.end() ? nullptr : found->second;
}

const GoalData* GetGoalInstanceFromGoalType(GoalTypes type) {
    const auto found = std::ranges::find(settings->goals, type, &GoalData::type);
    return found == settings->goals.end() ? nullptr : &*found;
}

LocIDs GetGoalActionCalloutText(GoalTypes type) {
    const GoalData* data = GetGoalInstanceFromGoalType(type);
    return data ? data->actionCalloutText.LocID() : LocIDs::None;
}

AssetRef<Template> GetGoalEntryTemplate(const InstanceId& id) {
    return CardFor(id, &GoalRotationData::goalEntryTemplate);
}

AssetRef<Template> GetGoalEntryTemplate_Matchmaking(const InstanceId& id) {
    return CardFor(id, &GoalRotationData::goalEntryMatchmakingTemplate);
}

AssetRef<Template> GetGoalEntryTemplate_PreGame(const InstanceId& id) {
    return CardFor(id, &GoalRotationData::goalEntryPregameTemplate);
}

AssetRef<Template> GetGoalEntryTemplate_PreGame(const InstanceId& id, GoalRotations& rotation) {
    const GoalInstance* goal = GetGoalInstance(id);
    rotation = goal ? goal->rotation : GoalRotations::Default;
    return GetGoalEntryTemplate_PreGame(id);
}

// The pointer leads into saveData.allGoals, so it must not be kept once the goal is erased or Load
// replaces the save data.
GoalInstance* GetGoalInstance(const InstanceId& id) {
    const auto found = saveData.allGoals.find(id);
    return found == saveData.allGoals.end() ? nullptr : &found->second;
}

float GetGoalProgress(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    return goal ? goal->value : 0;
}

bool IsGoalProgressComplete(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    // Compares the value, not the complete flag; Reconcile and ProgressGoal keep the two in step.
    return goal && goal->value >= goal->goalData->reqValue;
}

ClaimedLevel GetGoalClaimLevel(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    return goal ? goal->claimedLevel : ClaimedLevel::None;
}

std::optional<DateTime> GetGoalOpenStartTime(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    return goal ? std::optional(goal->openTime) : std::nullopt;
}

std::optional<DateTime> GetGoalOpenEndTime(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    // A goal is complete before its coin claim sets finishOpenTime, so until then the field's
    // earlier value is returned.
    return goal && goal->complete ? std::optional(goal->finishOpenTime) : std::nullopt;
}

std::optional<TimeSpan> GetGoalOpenTimeRemaining(const InstanceId& id) {
    const std::optional<DateTime> end = GetGoalOpenEndTime(id);
    return end ? std::optional(*end - Time::UtcNow()) : std::nullopt;
}

bool CanClaimGoal(const InstanceId& id) {
    const std::optional<TimeSpan> remaining = GetGoalOpenTimeRemaining(id);
    // Zero or negative time left counts as due. This stays true after the chest claim, so
    // ClaimGoal tests for that separately.
    return remaining && *remaining <= TimeSpan{};
}

int GetRushCost(const InstanceId& id) {
    const std::optional<TimeSpan> remaining = GetGoalOpenTimeRemaining(id);
    if (!remaining) return -1;
    // At 2 coins a minute, 30.4 minutes cost 60 and 0.2 minutes cost 1. Clamping as a double comes
    // before the cast, which could otherwise overflow.
    return static_cast<int>(std::clamp<double>(remaining->TotalMinutes() * settings->rushCostPerMinute, 1, INT_MAX));
}

int GetSkipCost(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    return goal ? goal->goalData->skipCoinCost : -1;
}

int NumUnlockedSlots() { return PrefsValueHandler::GetIntInRange(Consts::prefGoalSlotsUnlocked, 1, 1); }

std::vector<InstanceId> GetIncompleteActiveGoals() {
    // Takes the front of the list, which holds the unlocked goals. With 3 slots unlocked and 2
    // goals active, the smaller number keeps the range inside the list.
    std::vector<InstanceId> ids(activeGoals.begin(),
                                activeGoals.begin() + std::min(NumUnlockedSlots(), NumActiveGoals()));
    std::erase_if(ids, IsGoalProgressComplete);
    return ids;
}

int GetNumIncompleteActiveGoals() {
    // Counts locked goals too: with 3 unfinished goals active and 1 slot unlocked this gives 3,
    // where GetIncompleteActiveGoals returns 1.
    return NumActiveGoals() - std::ranges::count_if(activeGoals, IsGoalProgressComplete);
}

int GetNumClaimableGoals() { return std::ranges::count_if(activeGoals, CanClaimGoal); }

std::vector<InstanceId> GetGoalInstanceFromActiveGoalType(GoalTypes type) {
    // Decided once, before the loop. A finished event goal no longer restricts the result, so
    // plain coin goals count again from the next call.
    const bool eventCoinsOnly = type == GoalTypes::CollectCoins && IsEventCoinCollectionActive();
    std::vector<InstanceId> ids;
    for (const InstanceId& id : activeGoals) {
        const GoalInstance& goal = *GetGoalInstance(id);
        if (goal.goalData->type == type && (!eventCoinsOnly || IsEventCoinCollectionActive(goal))) ids.push_back(id);
    }
    return ids;
}

bool IsEventCoinCollectionActive() {
    return std::ranges::any_of(activeGoals,
                               [](const InstanceId& id) { return IsEventCoinCollectionActive(*GetGoalInstance(id)); });
}

bool IsEventCoinCollectionActive(const GoalInstance& goal) {
    return goal.goalData->type == GoalTypes::CollectCoins &&
           goal.goalData->eventTypeModifier != ThemedEventTypes::Default && !goal.complete;
}

}  // namespace GoalManager
