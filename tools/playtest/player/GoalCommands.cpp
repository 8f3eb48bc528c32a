#include "Career.h"
#include "Command.h"
#include "progression/goals/GoalManager.h"

namespace {

// For a script that needs a goal out of the way, whatever its races bring.
const Command goalCommand("goal", [](Playtest& playtest, Arguments& arguments) {
    AwaitGameScene(playtest);
    const std::string_view goalId = arguments.Word();
    for (const InstanceId& goal : GoalManager::GetActiveGoals()) {
        if (GoalManager::GetGoalInstance(goal)->goalId != goalId) continue;
        GoalManager::CompleteGoal(goal);
        if (!GoalManager::IsGoalProgressComplete(goal)) Fail("the goal '{}' is locked", goalId);
        return;
    }
    Fail("no goal '{}' is active", goalId);
});

}  // namespace
