#pragma once

#include "core/DateTime.h"
#include "foundation/InstanceId.h"
#include "progression/goals/GoalSettings.h"

/// How far the player is in one rotation.
struct GoalRotationInstance {
    int nextGoalIndex = 0;
    GoalRotations rotation = GoalRotations::Default;
    std::vector<InstanceId> goals;  ///< One for each slot; an empty id for an empty slot.

    // Not saved.
    bool enabled = false;
    const GoalRotationData* rotationData = nullptr;

    /// Binds the definition, and takes its number of slots.
    void Init(const GoalRotationData& data);
    /// Fills its slots and makes their goals active.
    void Enable();
    /// Its goals keep their slots and their progress.
    void Disable();
};

/// A goal that has been started.
struct GoalInstance {
    // Not saved.
    const GoalData* goalData = nullptr;
    std::shared_ptr<GoalRotationInstance> rotationInst;

    InstanceId instanceId;
    GoalRotations rotation = GoalRotations::Default;
    std::string goalId;
    float value = 0;
    bool complete = false;
    DateTime openTime;        ///< Of the coin claim, UTC.
    DateTime finishOpenTime;  ///< From when the next claim is possible, UTC.
    ClaimedLevel claimedLevel = ClaimedLevel::None;
    int slot = 0;             ///< Shown on a locked card, counting from 1.
    int unlockAtRace = 0;     ///< Shown on a locked card.
    bool isUnlocked = false;  ///< The goals screen last showed it unlocked. Only then does it progress.

    /// Binds the definition and the rotation's state, which must both exist.
    void Init(GoalRotations inRotation, const std::string& definitionId);
    /// A copy that later changes do not reach.
    GoalInstance Clone() const;
};
