/*
 * Small templates for lists, maps and enums. The membership tests and the unique adds all rest on
 * IndexOf, a linear search by equality, so adding many values to a long list costs a full scan for
 * each. Some helpers change the list they are given and others return a new one, so look at the
 * parameter type before passing a shared list.
 */
#pragma once

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/Random.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Helpers {

/// The position of the first equal element, or -1.
template <class List, class T> int IndexOf(const List& list, const T& element) {
    const auto found = std::find(std::begin(list), std::end(list), element);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T> bool ArrayContains(const List& list, const T& element) {
    return IndexOf(list, element) >= 0;
}

// Writes `index` on a miss too, where it becomes -1.
template <class List, class T> bool ArrayContains(const List& list, const T& element, int& index) {
    return (index = IndexOf(list, element)) >= 0;
}

// Only the list decides T, so the item is converted to the element type before it is compared.
template <class T> void AddUniqueValue(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (!ArrayContains(list, item)) list.push_back(item);
}

// Repeats within `collection` collapse as well: {1, 2} given {2, 3, 3} becomes {1, 2, 3}.
template <class T, class List> void AddUniqueValues(std::vector<T>& list, const List& collection) {
    for (const auto& item : collection) AddUniqueValue(list, item);
}

/// Without its absent elements, or its empty texts.
template <class T> std::vector<T> RemoveNullableValuesFromCollection(std::vector<T> list) {
    // The test is picked at compile time by whether the type has empty(). Plain numbers take the
    // second branch, so {0, 3} becomes {3}.
    std::erase_if(list, [](const T& item) {
        if constexpr (requires { item.empty(); })
            return item.empty();
        else
            return !item;
    });
    return list;
}

// Order and length both count: {1, 2} and {2, 1} differ.
template <class List> bool ArrayValueComparison(const List& a, const List& b) { return std::ranges::equal(a, b); }

template <class To, class List> std::vector<To> ArrayCast(const List& list) {
    std::vector<To> converted;
    for (const auto& item : list) converted.push_back(static_cast<To>(item));
    return converted;
}

// A negative count empties the list; unclamped, it would turn into a huge unsigned size.
template <class T> void Resize(std::vector<T>& list, int newCount) { list.resize(std::max(newCount, 0)); }

template <class List> void ShuffleArray(List& list) {
    const int count = static_cast<int>(std::size(list));
    // Each place swaps with itself or a later one, so a settled place is not touched again. This
    // relies on Random.Range staying below `count`.
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random.Range(i, count)]);
}

/// Leaves the list sorted.
template <class T> void CountArrayFrequencies(std::vector<T>& list, std::map<T, int>& counts) {
    std::ranges::sort(list);
    // Adds to what `counts` already holds; clear it first for a fresh tally.
    for (const T& item : list) ++counts[item];
}

/// Gives `newer` the entries that only `older` has.
template <class Map> Map& MergeDictionaries(const Map& older, Map& newer) {
    // insert skips keys already present: older {a:1, b:2} and newer {b:5} give {a:1, b:5}.
    newer.insert(older.begin(), older.end());
    return newer;
}

template <class T> T CloneData(const T& source) { return source; }

}  // namespace Helpers

namespace ArrayHelper {

// The returned reference lasts only until the vector next reallocates.
template <class T> T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> element = {}) {
    return array.emplace_back(std::move(element));
}

template <class T> T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> element, int insertIndex) {
    // In a list of three, index 9 appends and index -1 puts the element first.
    return *array.insert(array.begin() + std::clamp<int>(insertIndex, 0, array.size()), std::move(element));
}

template <class T> void DeleteArrayElement(std::vector<T>& array, int index) {
    if (index < 0 || index >= std::ssize(array)) return Log::Warning("invalid index in DeleteArrayElement: {}", index);
    array.erase(array.begin() + index);
}

}  // namespace ArrayHelper

namespace EnumHelper {

template <class E> E GetRandom() {
    const std::vector<E> values = EnumValues<E>();
    return Random.Pick(values);
}

}  // namespace EnumHelper
