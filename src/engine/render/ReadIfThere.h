// For the formats that are read key by key rather than through a Describe.
#pragma once

#include "engine/resources/Read.h"

/// Leaves the value as it is when the map lacks the key.
template <class T> void ReadIfThere(const Data& map, std::string_view key, T& value) {
    if (const Data* entry = map.Find(key)) Read(*entry, value, nullptr);
}

template <class T> T ReadOr(const Data& map, std::string_view key, T otherwise) {
    ReadIfThere(map, key, otherwise);
    return otherwise;
}

/// The items of a list, or a lone value as a list of one.
inline std::span<const Data> OneOrMany(const Data& data) { return data.IsList() ? data.Items() : std::span(&data, 1); }
