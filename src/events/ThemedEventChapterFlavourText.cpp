/*
 * Picks the flavour text to show for a goal, during the day or at its end, and lets callers add
 * rows for a goal. The two lists are read differently: a day text holds from its goal onwards
 * until a later row takes over, while an end-of-day text is for its own goal alone.
 */
#include "events/ThemedEventChapterFlavourText.h"

#include "engine/resources/Fields.h"

namespace {

using Row = ThemedEventChapterFlavourText::FlavourTextData;

auto LastRowAt(auto& rows, int goalIndex) {
    // Searching from the back lets the last of several rows for one goal win.
    const auto found = std::ranges::find(rows.rbegin(), rows.rend(), goalIndex, &Row::goalIndexToStartDisplayingFrom);
    return found == rows.rend() ? nullptr : &*found;
}

Row& GetOrAdd(std::vector<Row>& rows, int goalIndex) {
    Row* row = LastRowAt(rows, goalIndex);
    // The reference points into the vector, so adding another row may invalidate it.
    return row ? *row : rows.emplace_back(Row{goalIndex});
}

}  // namespace

void ThemedEventChapterFlavourText::FlavourTextData::Describe(Fields<FlavourTextData>& fields) {
    FIELDS(goalIndexToStartDisplayingFrom, flavourText);
}

void ThemedEventChapterFlavourText::Describe(Fields<ThemedEventChapterFlavourText>& fields) {
    FIELDS(flavourTextsForDayDuration, flavourTextsForDayEnd);
}

LocIDs ThemedEventChapterFlavourText::GetFlavourTextForDaytime(int currentActiveGoalIndex) const {
    Row latest;
    for (const Row& row : flavourTextsForDayDuration) {
        const int start = row.goalIndexToStartDisplayingFrom;
        // Rows may be in any order. With goal 4 and the row for 0 held, a row for 3 replaces it
        // and one for 6 does not; `>=` lets the later of two equal rows win.
        if (start >= latest.goalIndexToStartDisplayingFrom && start <= currentActiveGoalIndex) latest = row;
    }
    return latest.flavourText;
}

LocIDs ThemedEventChapterFlavourText::GetFlavourTextEndOfDay(int currentActiveGoalIndex) const {
    const Row* row = LastRowAt(flavourTextsForDayEnd, currentActiveGoalIndex);
    return row ? row->flavourText : LocIDs::None;
}

Row& ThemedEventChapterFlavourText::GetOrAddNewDayFlavourTextDataForGoalIndex(int goalIndex) {
    return GetOrAdd(flavourTextsForDayDuration, goalIndex);
}

Row& ThemedEventChapterFlavourText::GetOrAddNewCooldownFlavourTextDataForGoalIndex(int goalIndex) {
    return GetOrAdd(flavourTextsForDayEnd, goalIndex);
}
