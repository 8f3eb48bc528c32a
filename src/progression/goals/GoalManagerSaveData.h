#pragma once

#include "progression/goals/GoalInstance.h"

/// The stored record "GoalSaveData".
struct GoalManagerSaveData {
    std::vector<InstanceId> claimedGoals;          ///< Those that have left their slots, oldest first.
    std::map<std::string, GoalInstance> allGoals;  ///< Every goal ever started, by its instance id.
    std::map<GoalRotations, std::shared_ptr<GoalRotationInstance>> goalRotations;

    /// Leaves out, with a warning, whatever is unreadable or no longer defined. Nothing is bound yet.
    static GoalManagerSaveData Load(const GoalSettings& settings);
    void Store() const;

    /// An id that no goal has. A launch may draw the same random numbers as an earlier one.
    InstanceId UnusedId() const;
};
