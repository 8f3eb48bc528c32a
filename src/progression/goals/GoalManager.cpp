/*
 * Brings up the goal state and carries older stored progress into it. Init loads the settings,
 * then Load reads the saved state, binds rotations before goals and enables the default rotations;
 * a conversion that was asked for too early follows. Event listeners come last and switch event
 * rotations on and off through the states that Load created.
 */
#include "progression/goals/GoalManager.h"

#include "events/ThemedEventManager.h"
#include "foundation/CollectionHelpers.h"
#include "foundation/migrations/LegacyDate.h"
#include "foundation/prefs/PrefsValueHandler.h"

namespace GoalManager {
namespace {

Subscription eventStarts, eventEnds;
bool isConversionDue = false;

/// Makes progress and completion agree, whatever was stored and however the requirement has changed since.
void Reconcile(GoalInstance& goal) {
    const float required = goal.goalData->reqValue;
    // With a requirement of 10, a stored 7 marked complete becomes 10; if the requirement drops to
    // 5, an unmarked 7 becomes complete at 5. No completion event is raised here.
    goal.complete |= goal.value >= required || goal.claimedLevel != ClaimedLevel::None;
    goal.value = goal.complete ? required : std::max(goal.value, 0.0f);
}

void LoadRotations() {
    for (const auto& [rotation, data] : settings->rotationsDict) {
        std::shared_ptr<GoalRotationInstance>& state = saveData.goalRotations[rotation];
        if (!state) state = std::make_shared<GoalRotationInstance>();
        state->Init(*data);
    }
}

void LoadGoals() {
    activeGoals.clear();
    for (auto& [id, goal] : saveData.allGoals) {
        goal.Init(goal.rotation, goal.goalId);
        Reconcile(goal);
    }
}

void RewindRotation(GoalRotationInstance& state) {
    // Disabling walks the slots to clear the active list, so it has to come before they are
    // emptied.
    state.Disable();
    state.nextGoalIndex = 0;
    std::ranges::fill(state.goals, InstanceId());
    std::erase_if(saveData.allGoals, [&](const auto& entry) { return entry.second.rotation == state.rotation; });
    // Needs the goals erased first, as a claimed id is dropped when its goal is gone.
    std::erase_if(saveData.claimedGoals, [](const InstanceId& id) { return !GetGoalInstance(id); });
}

/// A claimed goal goes on record, and one under way takes a free slot, if there is one.
void ConvertLegacyGoal(const GoalData& data, const std::string& prefix, GoalRotationInstance& state) {
    GoalInstance goal;
    goal.value = PrefsValueHandler::GetFloat(prefix + "_Value");
    if (goal.value <= 0) return;
    goal.Init(state.rotation, data.goalId);
    goal.instanceId = saveData.UnusedId();
    goal.claimedLevel = static_cast<ClaimedLevel>(PrefsValueHandler::GetIntInRange(prefix + "_Claimed", 0, 0, 2));
    goal.complete = PrefsValueHandler::GetInt(prefix + "_Complete") == 1;
    if (const auto opened = ReadLegacyDate(prefix + "_OpenStartTime")) {
        goal.openTime = *opened;
        goal.finishOpenTime = *opened + TimeSpan::FromMinutes(data.openTime);
    }
    Reconcile(goal);

    if (goal.claimedLevel == ClaimedLevel::Chest)
        saveData.claimedGoals.push_back(goal.instanceId);
    else if (const int freeSlot = Helpers::IndexOf(state.goals, InstanceId()); freeSlot >= 0)
        state.goals[freeSlot] = goal.instanceId;
    else
        return;
    saveData.allGoals[goal.instanceId] = goal;
}

}  // namespace

void Init() {
    settings = Resources::Load<GoalSettings>("GoalSettings");
    Load();
    if (std::exchange(isConversionDue, false)) UpdateTo1_7();

    eventStarts = ThemedEventManager::AddListenerForWhenEventStartsThisSession([](ThemedEventTypes event, auto) {
        std::ranges::for_each(ThemedEventManager::GetGoalsForEvent(event), EnableRotation);
    });
    eventEnds = ThemedEventManager::AddListenerForWhenEventEnds([](ThemedEventTypes event) {
        std::ranges::for_each(ThemedEventManager::GetGoalsForEvent(event), DisableRotation);
    });
}

void Load() {
    settings->FillDictionaries();
    saveData = GoalManagerSaveData::Load(*settings);
    // Goals look up their rotation's state with at(), which throws if it is not there yet.
    LoadRotations();
    LoadGoals();
    // The enabled flag is not saved, so freshly loaded rotations are all off until this point.
    for (const auto& [rotation, state] : saveData.goalRotations)
        if (state->rotationData->enabledByDefault) state->Enable();
    RefreshGoals();
}

void Save() { saveData.Store(); }

void UpdateTo1_7() {
    GoalRotationInstance* state = GetGoalRotation(GoalRotations::Default);
    // Without a state for the Default rotation there is nothing to convert into, so the request is
    // kept for Init.
    isConversionDue = !state;
    if (!state) return;

    RewindRotation(*state);
    for (const GoalData& data : settings->goals) {
        if (data.eventTypeModifier != ThemedEventTypes::Default) continue;
        const std::string prefix = fmt::format("Goal_{}_{}", EnumName(data.type), data.goalOrder);
        ConvertLegacyGoal(data, prefix, *state);
        for (const char* part : {"_Claimed", "_Complete", "_Value", "_OpenStartTime"})
            PrefsValueHandler::DeleteKey(prefix + part);
    }
    // RewindRotation left the rotation off, so Enable runs in full: it fills the slots left free
    // and activates the converted goals.
    state->Enable();
    Save();
}

}  // namespace GoalManager
