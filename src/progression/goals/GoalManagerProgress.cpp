/*
 * Moves goals through progress, completion, the two claims and the paid shortcuts. Progress is
 * capped at the requirement, and reaching it raises onGoalComplete. The coin claim starts the
 * opening time, and the chest claim, possible once that has run out, hands the slot to the next
 * goal. The paid shortcuts charge first, then complete the goal or end its opening, and do not
 * save.
 */
#include "engine/scene/Time.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"

namespace GoalManager {
namespace {

bool Pay(int coins) {
    if (InventoryManager::GetActualCurrency(CurrencyTypes::Coins) < coins) return false;
    InventoryManager::SubtractCurrency(CurrencyTypes::Coins, coins);
    return true;
}

SkipOrRushResult Rush(GoalInstance& goal) {
    // Once the opening is over there is nothing left to buy, though the card may not have caught up yet.
    const std::optional<TimeSpan> remaining = GetGoalOpenTimeRemaining(goal.instanceId);
    if (!remaining || *remaining <= TimeSpan{}) return SkipOrRushResult::Unknown;
    if (!goal.goalData->rushable) return SkipOrRushResult::NotRushable;
    if (!Pay(GetRushCost(goal.instanceId))) return SkipOrRushResult::NotEnoughCoins;
    goal.finishOpenTime = Time::UtcNow();
    return SkipOrRushResult::Sucess;
}

SkipOrRushResult Skip(const GoalInstance& goal) {
    // A locked goal cannot progress, so the coins would buy nothing.
    if (!goal.goalData->skippable || !goal.isUnlocked) return SkipOrRushResult::NotSkippable;
    if (!Pay(goal.goalData->skipCoinCost)) return SkipOrRushResult::NotEnoughCoins;
    // Goes through ProgressGoal, so onGoalComplete is raised as for a goal finished in play.
    CompleteGoal(goal.instanceId);
    return SkipOrRushResult::Sucess;
}

}  // namespace

void ProgressGoal(InstanceId id, float amount, bool save) {
    GoalInstance* goal = GetGoalInstance(id);
    if (!goal || !goal->isUnlocked || IsGoalProgressComplete(id)) return;

    const GoalData& data = *goal->goalData;
    const bool isBestOf = data.sessionSetting == SessionSettings::AtOnce;
    // With 6 of 10 reached, an amount of 3 leaves an AtOnce goal at 6 but takes others to 9; an
    // amount of 7 gives 7 and 10.
    goal->value = std::clamp(isBestOf ? std::max(goal->value, amount) : goal->value + amount, 0.0f, data.reqValue);
    goal->complete = IsGoalProgressComplete(id);
    if (goal->complete) onGoalComplete(id);
    if (save) Save();
}

void ProgressGoal(GoalTypes type, float amount, bool save) {
    // The list is a copy taken beforehand, so listeners may change activeGoals during the loop.
    for (const InstanceId& id : GetGoalInstanceFromActiveGoalType(type)) ProgressGoal(id, amount, save);
}

void CompleteGoal(InstanceId id) {
    if (const GoalInstance* goal = GetGoalInstance(id)) ProgressGoal(id, goal->goalData->reqValue, false);
}

void ResetGoal(const InstanceId& id) {
    GoalInstance* goal = GetGoalInstance(id);
    if (!goal || goal->complete) return;
    goal->value = 0;
    Save();
}

void ResetGoal(GoalTypes type) {
    for (const InstanceId& id : activeGoals)
        if (GetGoalInstance(id)->goalData->type == type) ResetGoal(id);
}

void EndLevel() {
    for (const InstanceId& id : activeGoals)
        if (GetGoalInstance(id)->goalData->sessionSetting == SessionSettings::PerLevel) ResetGoal(id);
}

// The id is a copy, because the chest claim empties the slot and a reference to the slot's own id
// would be blank when the event is raised.
bool ClaimGoal(InstanceId id, bool save) {
    if (!CanClaimGoal(id) || IsGoalClaimed(id)) return false;
    // This reference is read after StartNextGoalInSlot adds to allGoals, so that container must
    // keep references valid on insertion.
    GoalInstance& goal = *GetGoalInstance(id);
    if (goal.claimedLevel == ClaimedLevel::None) {
        goal.claimedLevel = ClaimedLevel::Coins;
        goal.openTime = Time::UtcNow();
        goal.finishOpenTime = goal.openTime + TimeSpan::FromMinutes(goal.goalData->openTime);
    } else {
        goal.claimedLevel = ClaimedLevel::Chest;
        StartNextGoalInSlot(goal.rotation, GetGoalSlot(id));
    }
    if (save) Save();
    onGoalClaimed(id, goal.claimedLevel);
    return true;
}

SkipOrRushResult SkipOrRushGoal(InstanceId id) {
    GoalInstance* goal = GetGoalInstance(id);
    if (!goal) return SkipOrRushResult::Unknown;
    return IsGoalProgressComplete(id) ? Rush(*goal) : Skip(*goal);
}

}  // namespace GoalManager
