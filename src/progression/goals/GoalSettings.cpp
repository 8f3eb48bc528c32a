/*
 * Reads goal definitions, in which shared presets fill in whatever a goal leaves out, and builds
 * the tables that find goals and rotations by key. ReadData sends the goals through Apply and
 * leaves the other fields to their registered descriptions. The tables point into `goals`, so
 * FillDictionaries must run after reading, and `goals` must not grow afterwards.
 */
#include "progression/goals/GoalSettings.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"

namespace {

// Lays the presets down in the order of the `like` list, then the goal's own fields, so a later
// source overrides an earlier one.
void Apply(const Data& definition, const Data* presets, GoalData& goal) {
    if (const Data* like = definition.Find("like"))
        for (const Data& name : like->Items()) {
            const Data* preset = presets ? presets->Find(name.AsText()) : nullptr;
            if (!preset) name.Fail(fmt::format("there is no preset '{}'", name.AsText()));
            Read(*preset, goal, nullptr);
        }
    for (const Data& entry : definition.Entries())
        if (entry.Key() != "like") TypeOf<GoalData>().ReadField(&goal, entry.Key(), entry, nullptr);
    // Comes last because it needs the final `reqValue`: 2.5 gives the single substring "2.5".
    if (goal.substrings.empty()) goal.substrings = {fmt::to_string(goal.reqValue)};
}

}  // namespace

REGISTER_TYPE(GoalRotationData);
REGISTER_TYPE(GoalSettings);

void GoalData::Describe(Fields<GoalData>& fields) {
    FIELDS(goalId, goalOrder, substrings, type, eventTypeModifier, icon, name, description, flavourText,
           actionCalloutText, sessionSetting, reqValue, claimCurrency, currencyAmount, skippable, skipCoinCost,
           rushable, rewardId, openTime);
}

void GoalRotationData::Describe(Fields<GoalRotationData>& fields) {
    FIELDS(rotation, goalEntryTemplate, goalEntryMatchmakingTemplate, goalEntryPregameTemplate, enabledByDefault, goals,
           concurrentGoals);
}

void GoalSettings::Describe(Fields<GoalSettings>& fields) { FIELDS(rushCostPerMinute, rotations); }

void GoalSettings::ReadData(const Data& data) {
    for (const Data& entry : data.Entries()) {
        // Presets are looked up in the whole data, so they may stand after the goals that use
        // them.
        if (entry.Key() == "goals")
            for (const Data& definition : entry.Items()) Apply(definition, data.Find("presets"), goals.emplace_back());
        else if (entry.Key() != "presets")
            TypeOf<GoalSettings>().ReadField(this, entry.Key(), entry, nullptr);
    }
}

void GoalSettings::FillDictionaries() {
    // Of two goals with the same id, the later one is found here.
    for (const GoalData& goal : goals) goalsDict[goal.goalId] = &goal;
    for (const AssetRef<GoalRotationData>& data : rotations) rotationsDict[data->rotation] = data.get();
}
