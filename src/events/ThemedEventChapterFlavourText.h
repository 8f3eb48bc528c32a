#pragma once

#include "ui/localisation/LocIDs.h"

template <class T> class Fields;

/// An event's story, told by how far the player is in its goals.
struct ThemedEventChapterFlavourText {
    struct FlavourTextData {
        int goalIndexToStartDisplayingFrom = 0;
        LocIDs flavourText = LocIDs::None;

        static void Describe(Fields<FlavourTextData>& fields);
    };

    std::vector<FlavourTextData> flavourTextsForDayDuration;  ///< Each holds from its goal until the next row's.
    std::vector<FlavourTextData> flavourTextsForDayEnd;       ///< Each holds while its own goal's chest opens.

    static void Describe(Fields<ThemedEventChapterFlavourText>& fields);

    LocIDs GetFlavourTextForDaytime(int currentActiveGoalIndex) const;
    LocIDs GetFlavourTextEndOfDay(int currentActiveGoalIndex) const;

    // For tools that edit the story.
    FlavourTextData& GetOrAddNewDayFlavourTextDataForGoalIndex(int goalIndex);
    FlavourTextData& GetOrAddNewCooldownFlavourTextDataForGoalIndex(int goalIndex);
};
