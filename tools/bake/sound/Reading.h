// Reading optional values from a recipe.
#pragma once

#include "engine/resources/Data.h"

#include <array>

inline float NumberOr(const Data& map, std::string_view key, float fallback) {
    const Data* value = map.Find(key);
    return value ? value->AsFloat() : fallback;
}

/// None when the key is absent.
inline std::span<const Data> ItemsOf(const Data& map, std::string_view key) {
    const Data* list = map.Find(key);
    return list ? list->Items() : std::span<const Data>();
}

/// A list of numbers whose end may be left out, to keep the values of `numbers`.
template <size_t N> std::array<float, N> ReadNumbers(std::span<const Data> items, std::array<float, N> numbers) {
    if (items.size() > N) items[N].Fail("too many numbers");
    for (size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].AsFloat();
    return numbers;
}
