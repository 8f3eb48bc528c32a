/*
 * Binds saved goals and rotations to their definitions, and switches a rotation's goals in and out
 * of GoalManager's active list.
 */
#include "progression/goals/GoalInstance.h"

#include "foundation/CollectionHelpers.h"
#include "progression/goals/GoalManager.h"

void GoalRotationInstance::Init(const GoalRotationData& data) {
    rotation = data.rotation;
    rotationData = &data;
    Helpers::Resize(goals, data.concurrentGoals);
}

void GoalRotationInstance::Enable() {
    if (std::exchange(enabled, true)) return;
    // The flag must already be set here, since the refresh would otherwise deactivate the goals
    // instead of filling free slots.
    GoalManager::RefreshGoalsInRotation(rotation);
    for (const InstanceId& id : goals) GoalManager::ActivateGoal(id);
}

void GoalRotationInstance::Disable() {
    enabled = false;
    for (const InstanceId& id : goals) GoalManager::DeactivateGoal(id);
}

void GoalInstance::Init(GoalRotations inRotation, const std::string& definitionId) {
    rotation = inRotation;
    goalId = definitionId;
    rotationInst = GoalManager::saveData.goalRotations.at(rotation);
    goalData = GoalManager::settings->goalsDict.at(goalId);
}

GoalInstance GoalInstance::Clone() const {
    GoalInstance copy = *this;
    // The state is shared by default, so without this a later slot change would show in the copy.
    copy.rotationInst = std::make_shared<GoalRotationInstance>(*rotationInst);
    return copy;
}
