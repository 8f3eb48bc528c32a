/*
 * Numbers the themed events from 0, so that the numbers can index per-event tables.
 */
#pragma once

#include <array>

/// The names are spelled into stored keys and countdown ids.
enum class ThemedEventTypes {
    Default = -1,
    StPatricksDay2020,
    Easter2020,
    Olympics2020,
    Halloween2020,
    Thanksgiving2020,
    Christmas2020,
    NewYears2021,
    // Stays last: its value, 7, is the size of kThemedEvents, which must not include it.
    Count,
};

inline constexpr auto kThemedEvents = [] {
    std::array<ThemedEventTypes, static_cast<size_t>(ThemedEventTypes::Count)> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<ThemedEventTypes>(i);
    return all;
}();

enum class ThemedEventTriggerType { StartedForFirstTime, NotFirstTimeStarted, EventHasEndedButHasOptionToExtend };
