#pragma once

#include <vector>

/// A value over time, through Hermite keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   ///< Slope on arriving. An infinite tangent holds the earlier key's value.
        float outTangent = 0;  ///< Slope on leaving.
    };
    enum class Wrap { Clamp, Loop, PingPong };

    std::vector<Key> keys;    ///< In order of time.
    Wrap wrap = Wrap::Clamp;  ///< What happens beyond either end.

    static Curve Constant(float value) { return {{{0, value}}}; }

    /// Zero for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};
