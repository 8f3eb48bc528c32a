#pragma once

#include "core/Event.h"
#include "progression/goals/GoalManagerSaveData.h"

/// The player's standing tasks. A goal runs in a slot of its rotation until it is complete; is claimed for its
/// currency; opens for a while; and is claimed for its chest, which starts the rotation's next goal in that slot.
/// The listeners pay the rewards. An unknown id is never an error: it gets null, nothing, false or the answer noted.
namespace GoalManager {

inline AssetRef<GoalSettings> settings;
inline GoalManagerSaveData saveData;
/// The goals in the slots of enabled rotations, in the order shown. The first NumUnlockedSlots are unlocked.
inline std::vector<InstanceId> activeGoals;

inline Event<InstanceId> onGoalComplete;
inline Event<InstanceId, ClaimedLevel> onGoalClaimed;

void Init();
void Load();
/// Into the preference cache; nothing is flushed.
void Save();
/// Converts the goals that were once stored under keys of their own. Before Init, it only asks Init to do so.
void UpdateTo1_7();

// Definitions.

const GoalData* GetGoalData(const std::string& goalId);
const GoalRotationData* GetGoalRotationData(GoalRotations rotation);
/// The first definition of this type.
const GoalData* GetGoalInstanceFromGoalType(GoalTypes type);
LocIDs GetGoalActionCalloutText(GoalTypes type);
inline int OrderGoals(const GoalData& a, const GoalData& b) { return a.goalId.compare(b.goalId); }

AssetRef<Template> GetGoalEntryTemplate(const InstanceId& id);
AssetRef<Template> GetGoalEntryTemplate_Matchmaking(const InstanceId& id);
AssetRef<Template> GetGoalEntryTemplate_PreGame(const InstanceId& id);
AssetRef<Template> GetGoalEntryTemplate_PreGame(const InstanceId& id, GoalRotations& rotation);

// One goal.

GoalInstance* GetGoalInstance(const InstanceId& id);
float GetGoalProgress(const InstanceId& id);
bool IsGoalProgressComplete(const InstanceId& id);
ClaimedLevel GetGoalClaimLevel(const InstanceId& id);
inline bool IsGoalClaimed(const InstanceId& id) { return GetGoalClaimLevel(id) == ClaimedLevel::Chest; }
std::optional<DateTime> GetGoalOpenStartTime(const InstanceId& id);
/// Nothing until the goal is complete.
std::optional<DateTime> GetGoalOpenEndTime(const InstanceId& id);
std::optional<TimeSpan> GetGoalOpenTimeRemaining(const InstanceId& id);
bool CanClaimGoal(const InstanceId& id);
/// At least 1 coin; -1 for a goal that is not complete.
int GetRushCost(const InstanceId& id);
/// -1 for an unknown goal.
int GetSkipCost(const InstanceId& id);
/// Its place among its rotation's slots, or -1.
int GetGoalSlot(const InstanceId& id);

// The active goals.

inline std::vector<InstanceId> GetActiveGoals() { return activeGoals; }
inline int NumActiveGoals() { return activeGoals.size(); }
int NumUnlockedSlots();
/// Among the unlocked slots only.
std::vector<InstanceId> GetIncompleteActiveGoals();
int GetNumIncompleteActiveGoals();
int GetNumClaimableGoals();
/// While an event's coins are being collected, they count for no plain coin goal.
std::vector<InstanceId> GetGoalInstanceFromActiveGoalType(GoalTypes type);
bool IsEventCoinCollectionActive();
bool IsEventCoinCollectionActive(const GoalInstance& goal);

// Progress and claims.

void ProgressGoal(InstanceId id, float amount, bool save);
void ProgressGoal(GoalTypes type, float amount, bool save);
void CompleteGoal(InstanceId id);
/// Takes the progress of an unfinished goal back to 0, and saves.
void ResetGoal(const InstanceId& id);
void ResetGoal(GoalTypes type);
/// Makes the next of the goal's two claims, if it is due.
bool ClaimGoal(InstanceId id, bool save);
/// Pays coins to finish the goal, or if it is finished to end its opening.
SkipOrRushResult SkipOrRushGoal(InstanceId id);
inline void StartLevel() {}
/// A race has been won: goals "in one race" start over.
void EndLevel();

// Rotations and slots.

GoalRotationInstance* GetGoalRotation(GoalRotations rotation);
bool IsRotationActive(GoalRotations rotation);
std::vector<GoalRotations> GetActiveRotations();
/// The goals started, and the goals in all.
std::pair<int, int> GetGoalRotationProgress(GoalRotations rotation);
/// One id for each slot, empty ones included.
std::vector<InstanceId> GetActiveGoals(GoalRotations rotation);
InstanceId GetGoalInSlot(GoalRotations rotation, int slot);
/// Nothing when the rotation is used up.
std::optional<std::string> GetNextGoal(GoalRotations rotation);

void EnableRotation(GoalRotations rotation);
void DisableRotation(GoalRotations rotation);
/// Starts goals in the slots that are free.
void RefreshGoals();
void RefreshGoalsInRotation(GoalRotations rotation);
void StartNextGoalInSlot(GoalRotations rotation, int slot);
void StartGoalInSlot(GoalRotations rotation, const std::string& goalId, int slot);
/// Takes the goal out of its slot, and lists it as claimed.
void MoveGoalToComplete(InstanceId id);
void ActivateGoal(const InstanceId& id);
void DeactivateGoal(InstanceId id);

}  // namespace GoalManager
