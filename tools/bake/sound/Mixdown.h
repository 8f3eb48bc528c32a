#pragma once

#include "Signal.h"

/// Gathers the parts of a sound in one room, and finishes them as a WAV file.
class Mixdown {
public:
    explicit Mixdown(int channels) : channels_(channels) {}

    /// `pan` is -1..1, and `reverb` is the share that goes to the room.
    void Add(const Signal& part, float gain, float pan, float reverb);
    /// Adds the room's answer, which takes `seconds` to die away.
    void Reverberate(float seconds);
    /// Whatever rings past the end comes round to the start, so that there is no seam.
    void Loop(double seconds);
    /// `loudness` is in decibels of full scale as heard: a loop's average, or else the loudest moment.
    /// A sound that would clip comes out quieter.
    std::string Finish(float loudness);

private:
    void RemoveRumble();
    void TrimTail();

    std::vector<Signal> channels_;
    Signal room_;
    size_t loopFrames_ = 0;
};
