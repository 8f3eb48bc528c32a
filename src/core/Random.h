#pragma once

#include "core/Math.h"

#include <cstdint>
#include <string>

/// A stream of random numbers that depends on its seed alone.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

    uint64_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// Excludes the upper end; gives `min` for an empty range.
    int Range(int min, int max);
    /// Includes both ends.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec3 OnUnitSphere();

    /// Any item of a list, which must not be empty.
    template <class List> decltype(auto) Pick(List&& list) { return list.at(Range(0, static_cast<int>(list.size()))); }

    /// A fresh GUID: 32 hexadecimal digits with hyphens.
    std::string Guid();

private:
    uint64_t state_;
};

/// The game's stream. What is only for show keeps a stream of its own, so that drawing never changes a run.
inline RandomStream Random;
