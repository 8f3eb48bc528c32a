#pragma once

#include "Signal.h"
#include "core/Random.h"

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise, Pluck };

/// The raw tone. A periodic wave is read from a table that holds only the harmonics that fit, so it cannot alias.
class Oscillator {
public:
    /// A plucked string keeps the pitch it starts with.
    Oscillator(Wave wave, float hertz, uint64_t seed);

    void SetHertz(float hertz);
    /// `bend` shifts the phase, in cycles.
    float Step(float bend = 0);

private:
    void PullString(float hertz);
    float StepString();

    Wave wave_;
    RandomStream random_;

    const Signal* table_ = nullptr;
    int harmonics_ = -1;
    double phase_ = 0, increment_ = 0;

    Signal string_;
    size_t along_ = 0;
    float tuning_ = 0, lastTaken_ = 0, tuningState_ = 0;
};
