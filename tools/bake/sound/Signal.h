// Samples, and the measuring and filtering of them.
#pragma once

#include "engine/audio/WavHeader.h"

#include <cmath>
#include <span>
#include <vector>

/// One channel at kSampleRate; full scale is 1.
using Signal = std::vector<float>;

inline size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

/// Adds `part` from frame `at` on, growing `whole` to hold it.
void MixInto(Signal& whole, std::span<const float> part, size_t at = 0, float gain = 1);
float Peak(std::span<const float> signal);
/// The root mean square of the loudest stretch of this length.
float LoudestStretch(std::span<const float> signal, float seconds);
/// The signal as the ear weighs it: less bass and more presence.
Signal AsHeard(Signal signal);
/// The root mean square over the time that it sounds, leaving out its rests.
float SustainedLevel(std::span<const float> signal);

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    static constexpr float kFlat = 0.707f;

    explicit Filter(float hertz = 1000, float resonance = kFlat) { Tune(hertz, resonance); }

    void Tune(float hertz, float resonance);

    Outputs Step(float input) {
        const float high = (input + kAboveDenormals - (damping_ + slope_) * bandState_ - lowState_) * scale_;
        const float band = slope_ * high + bandState_, low = slope_ * band + lowState_;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band * damping_, high};
    }

private:
    static constexpr float kAboveDenormals = 1e-12f;  ///< Arithmetic on a tail that fades for ever gets very slow.

    float slope_ = 0, damping_ = 0, scale_ = 0;
    float bandState_ = 0, lowState_ = 0;
};
