/*
 * Reads and writes the goal state as one JSON record. Reader takes the goals first and the
 * rotations second, because a slot is kept only if its goal was accepted. Entries that name
 * unknown goals or rotations are reported through Reject and left out, so GoalManager can bind the
 * rest to their definitions. Definition pointers and the enabled flag are not stored; they are set
 * again after loading.
 */
#include "progression/goals/GoalManagerSaveData.h"

#include "foundation/CollectionHelpers.h"
#include "foundation/prefs/StoredRecord.h"

namespace {

constexpr char kKey[] = "GoalSaveData";

// An empty id becomes null, so slots a, empty, b are written as three entries and keep their
// positions.
Json ToJson(const InstanceId& id) { return id.IsValid() ? Json{{"id", id.id}, {"IsValid", true}} : Json(); }

Json ToJson(const std::vector<InstanceId>& ids) {
    Json array = Json::array();
    for (const InstanceId& id : ids) array.push_back(ToJson(id));
    return array;
}

// The field names must match those in ReadGoal, which takes the id from the entry's key and not
// from instanceId.
Json ToJson(const GoalInstance& goal) {
    return {{"instanceId", ToJson(goal.instanceId)},
            {"rotation", goal.rotation},
            {"goalId", goal.goalId},
            {"value", StoredRecord::FromFloat(goal.value)},
            {"complete", goal.complete},
            {"openTime", StoredRecord::FromDate(goal.openTime)},
            {"finishOpenTime", StoredRecord::FromDate(goal.finishOpenTime)},
            {"claimedLevel", goal.claimedLevel},
            {"slot", goal.slot},
            {"unlockAtRace", goal.unlockAtRace},
            {"isUnlocked", goal.isUnlocked}};
}

Json ToJson(const GoalRotationInstance& state) {
    return {{"nextGoalIndex", state.nextGoalIndex}, {"rotation", state.rotation}, {"goals", ToJson(state.goals)}};
}

// Good for one ReadAll, which moves the data out. The settings are held by reference and must
// outlive the reader.
class Reader {
public:
    explicit Reader(const GoalSettings& settings) : settings_(settings) {}

    GoalManagerSaveData ReadAll() {
        // ReadSlot searches the goals read here, so with the order reversed every slot would come
        // back empty.
        for (const auto& [id, goal] : record_.ObjectIn(record_.Root(), "allGoals").items()) ReadGoal(id, goal);
        for (const auto& [name, state] : record_.ObjectIn(record_.Root(), "goalRotations").items())
            ReadRotation(name, state);
        for (const Json& stored : record_.ArrayIn(record_.Root(), "claimedGoals"))
            if (const InstanceId id = ReadId(stored); id.IsValid()) data_.claimedGoals.push_back(id);
        return std::move(data_);
    }

private:
    InstanceId ReadId(const Json& stored) const {
        InstanceId id;
        if (!stored.is_null()) record_.Read(stored, "id", id.id);
        return id;
    }

    void ReadGoal(const std::string& id, const Json& stored) {
        GoalInstance goal{.instanceId = id};
        record_.Read(stored, "rotation", goal.rotation);
        record_.Read(stored, "goalId", goal.goalId);
        // GoalInstance::Init looks both up with at(), so an unknown goal or rotation let through
        // here would throw during loading.
        if (id.empty() || !settings_.goalsDict.contains(goal.goalId) ||
            !settings_.rotationsDict.contains(goal.rotation))
            return record_.Reject(fmt::format("the goal '{}'", goal.goalId));

        record_.Read(stored, "value", goal.value);
        record_.Read(stored, "complete", goal.complete);
        record_.Read(stored, "openTime", goal.openTime);
        record_.Read(stored, "finishOpenTime", goal.finishOpenTime);
        record_.Read(stored, "claimedLevel", goal.claimedLevel);
        record_.Read(stored, "slot", goal.slot);
        record_.Read(stored, "unlockAtRace", goal.unlockAtRace);
        record_.Read(stored, "isUnlocked", goal.isUnlocked);
        // Only reported here; the value is kept, and Reconcile corrects it later.
        if (goal.value < 0) record_.Reject("a negative value");
        data_.allGoals[id] = goal;
    }

    void ReadRotation(const std::string& name, const Json& stored) {
        const std::optional<GoalRotations> rotation = EnumFromName<GoalRotations>(name);
        if (!rotation || !settings_.rotationsDict.contains(*rotation))
            return record_.Reject(fmt::format("the rotation '{}'", name));

        GoalRotationInstance state{.rotation = *rotation};
        record_.Read(stored, "nextGoalIndex", state.nextGoalIndex);
        if (state.nextGoalIndex < 0) record_.Reject("a negative nextGoalIndex");
        state.nextGoalIndex = std::max(state.nextGoalIndex, 0);
        // The state is passed while its slots are being filled, so ReadSlot can spot an id that an
        // earlier slot already holds.
        for (const Json& slot : record_.ArrayIn(stored, "goals")) state.goals.push_back(ReadSlot(slot, state));
        data_.goalRotations[*rotation] = std::make_shared<GoalRotationInstance>(state);
    }

    InstanceId ReadSlot(const Json& stored, const GoalRotationInstance& state) const {
        const InstanceId id = ReadId(stored);
        const auto goal = data_.allGoals.find(id);
        if (goal != data_.allGoals.end() && goal->second.rotation == state.rotation &&
            !Helpers::ArrayContains(state.goals, id))
            return id;
        // An empty slot is normal and goes unreported. A missing goal, another rotation's goal or
        // a duplicate is reported, and its slot comes back empty.
        if (id.IsValid()) record_.Reject(fmt::format("the slot with '{}'", id.id));
        return {};
    }

    const GoalSettings& settings_;
    const StoredRecord record_{kKey};
    GoalManagerSaveData data_;
};

}  // namespace

GoalManagerSaveData GoalManagerSaveData::Load(const GoalSettings& settings) { return Reader(settings).ReadAll(); }

void GoalManagerSaveData::Store() const {
    Json goals = Json::object(), rotations = Json::object();
    for (const auto& [id, goal] : allGoals) goals[id] = ToJson(goal);
    for (const auto& [rotation, state] : goalRotations) rotations[EnumName(rotation)] = ToJson(*state);
    StoredRecord::Store(kKey,
                        {{"claimedGoals", ToJson(claimedGoals)}, {"allGoals", goals}, {"goalRotations", rotations}});
}

InstanceId GoalManagerSaveData::UnusedId() const {
    // Nothing reserves the id until its goal is stored in allGoals.
    InstanceId id = InstanceId::NewId();
    while (allGoals.contains(id)) id = InstanceId::NewId();
    return id;
}
