/*
 * Deals a rotation's goals out to its slots and keeps activeGoals in display order. A refresh
 * sends each empty or claimed slot of an enabled rotation to StartNextGoalInSlot, which retires
 * the old goal, passes over goals already started and has StartGoalInSlot create the next. The
 * place in the rotation's list is kept in nextGoalIndex. Retired goals stay in allGoals, where
 * IsNextGoalStarted counts them. ActivateGoal and DeactivateGoal renumber the locked cards
 * whenever they change activeGoals.
 */
#include "foundation/CollectionHelpers.h"
#include "progression/goals/GoalManager.h"
#include "progression/rewards/RewardManager.h"

namespace GoalManager {
namespace {

bool HasSlot(const GoalRotationInstance* state, int slot) {
    return state && slot >= 0 && slot < std::ssize(state->goals);
}

/// True when the rotation's next goal was started out of turn, as those of an old save were.
bool IsNextGoalStarted(const GoalRotationInstance& state) {
    const std::optional<std::string> next = GetNextGoal(state.rotation);
    if (!next) return false;
    const auto list = state.rotationData->goals.begin();
    // A goal can be listed more than once, so turns are counted. For A, B, A at index 2, one
    // earlier turn belongs to A: one stored A means that this turn is still to come, two mean that
    // it was started already.
    const auto turnsSoFar = std::count(list, list + state.nextGoalIndex, *next);
    return turnsSoFar < std::ranges::count_if(
                            saveData.allGoals,
                            [&](const auto& entry) {
                                return entry.second.rotation == state.rotation && entry.second.goalId == *next;
                            });
}

/// Event goals first, and those already unlocked before the rest.
std::pair<bool, bool> DisplayRank(const InstanceId& id) {
    const GoalInstance& goal = *GetGoalInstance(id);
    // False sorts before true, so an unlocked event goal ranks first as {false, false} and a
    // locked default one last as {true, true}.
    return {goal.rotation == GoalRotations::Default, !goal.isUnlocked};
}

/// Works out what each card would say if it were locked. The first is never locked.
void NumberActiveGoals() {
    const AssetRef<CostumeSettings>& catalogue = RewardManager::costumeSettings;
    for (int position = 1; position < NumActiveGoals(); ++position) {
        GoalInstance& goal = *GetGoalInstance(activeGoals[position]);
        goal.slot = position + 1;
        if (!catalogue || catalogue->GoalSlotUnlocks.empty()) continue;
        // Position 1 reads row 0, and positions beyond the table reuse its last row: with 3 rows,
        // position 5 gives min(5, 3) - 1 = 2.
        const int row = std::min<int>(position, catalogue->GoalSlotUnlocks.size()) - 1;
        goal.unlockAtRace = catalogue->GoalSlotUnlocks[row].UnlockLevel + 1;
    }
}

}  // namespace

GoalRotationInstance* GetGoalRotation(GoalRotations rotation) {
    const auto found = saveData.goalRotations.find(rotation);
    return found == saveData.goalRotations.end() ? nullptr : found->second.get();
}

bool IsRotationActive(GoalRotations rotation) {
    const GoalRotationInstance* state = GetGoalRotation(rotation);
    return state && state->enabled;
}

std::vector<GoalRotations> GetActiveRotations() {
    std::vector<GoalRotations> rotations;
    for (const auto& [rotation, state] : saveData.goalRotations)
        if (state->enabled) rotations.push_back(rotation);
    return rotations;
}

std::pair<int, int> GetGoalRotationProgress(GoalRotations rotation) {
    const GoalRotationInstance* state = GetGoalRotation(rotation);
    if (!state) return {0, 0};
    return {state->nextGoalIndex, state->rotationData->goals.size()};
}

std::vector<InstanceId> GetActiveGoals(GoalRotations rotation) {
    const GoalRotationInstance* state = GetGoalRotation(rotation);
    return state ? state->goals : std::vector<InstanceId>();
}

InstanceId GetGoalInSlot(GoalRotations rotation, int slot) {
    const GoalRotationInstance* state = GetGoalRotation(rotation);
    return HasSlot(state, slot) ? state->goals[slot] : InstanceId();
}

int GetGoalSlot(const InstanceId& id) {
    const GoalInstance* goal = GetGoalInstance(id);
    return goal ? Helpers::IndexOf(goal->rotationInst->goals, id) : -1;
}

std::optional<std::string> GetNextGoal(GoalRotations rotation) {
    const auto [started, total] = GetGoalRotationProgress(rotation);
    // An index past the end, as after the list got shorter, also counts as used up.
    return started < total ? std::optional(GetGoalRotationData(rotation)->goals[started]) : std::nullopt;
}

void EnableRotation(GoalRotations rotation) {
    if (GoalRotationInstance* state = GetGoalRotation(rotation)) state->Enable();
}

void DisableRotation(GoalRotations rotation) {
    if (GoalRotationInstance* state = GetGoalRotation(rotation)) state->Disable();
}

void RefreshGoals() {
    for (const auto& [rotation, state] : saveData.goalRotations) RefreshGoalsInRotation(rotation);
}

void RefreshGoalsInRotation(GoalRotations rotation) {
    const GoalRotationInstance* state = GetGoalRotation(rotation);
    for (int slot = 0; HasSlot(state, slot); ++slot) {
        const InstanceId id = state->goals[slot];
        if (!state->enabled)
            DeactivateGoal(id);
        else if (!GetGoalInstance(id) || IsGoalClaimed(id))
            StartNextGoalInSlot(rotation, slot);
    }
}

void StartNextGoalInSlot(GoalRotations rotation, int slot) {
    GoalRotationInstance* state = GetGoalRotation(rotation);
    if (!HasSlot(state, slot)) return;
    // Whatever is in the slot is retired, claimed or not, and an empty id is ignored. The slot
    // then stays empty if no goal is left.
    MoveGoalToComplete(state->goals[slot]);

    while (IsNextGoalStarted(*state)) ++state->nextGoalIndex;
    const std::string next = GetNextGoal(rotation).value_or("");
    if (next.empty()) return;
    StartGoalInSlot(rotation, next, slot);
    // Advances even if StartGoalInSlot found no definition, so an unknown goal id cannot hold up
    // the rotation.
    ++state->nextGoalIndex;
}

void StartGoalInSlot(GoalRotations rotation, const std::string& goalId, int slot) {
    GoalRotationInstance* state = GetGoalRotation(rotation);
    if (!HasSlot(state, slot) || !GetGoalData(goalId)) return;

    GoalInstance goal{.instanceId = saveData.UnusedId()};
    goal.Init(rotation, goalId);
    // Must come before ActivateGoal, which ignores ids that are not in allGoals.
    saveData.allGoals[goal.instanceId] = goal;
    DeactivateGoal(std::exchange(state->goals[slot], goal.instanceId));
    if (state->enabled) ActivateGoal(goal.instanceId);
}

void MoveGoalToComplete(InstanceId id) {
    const int slot = GetGoalSlot(id);
    // No slot means an unknown goal or one already retired, so a repeated call does not list it
    // twice.
    if (slot < 0) return;
    GetGoalInstance(id)->rotationInst->goals[slot] = {};
    DeactivateGoal(id);
    saveData.claimedGoals.push_back(id);
}

void ActivateGoal(const InstanceId& id) {
    if (!GetGoalInstance(id) || Helpers::ArrayContains(activeGoals, id)) return;
    activeGoals.push_back(id);
    // A stable sort keeps goals of equal rank in the order they already had, with the new one
    // behind them.
    std::ranges::stable_sort(activeGoals, {}, DisplayRank);
    NumberActiveGoals();
}

void DeactivateGoal(InstanceId id) {
    if (std::erase(activeGoals, id)) NumberActiveGoals();
}

}  // namespace GoalManager
