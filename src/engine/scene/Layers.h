#pragma once

#include <cstdint>

class Data;
class SceneObject;

/// One of the 32 layers. Data names it as the application's settings do.
struct Layer {
    int index = 0;

    void ReadFrom(const Data& data, SceneObject* owner);
};

/// A set of layers, one bit each. Data gives a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    uint32_t bits = ~0u;

    constexpr LayerMask() = default;
    constexpr LayerMask(int64_t mask) : bits(static_cast<uint32_t>(mask)) {}
    static constexpr LayerMask Only(int layer) { return int64_t{1} << layer; }

    constexpr bool Contains(int layer) const { return bits >> layer & 1; }
    void ReadFrom(const Data& data, SceneObject* owner);
};
