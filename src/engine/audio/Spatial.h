#pragma once

/// How a sound fades on the way out to its greatest distance.
enum class RollOff {
    Logarithmic,  ///< Half as loud at twice the distance, and no quieter beyond the greatest.
    Linear,       ///< Evenly, down to silence.
};

/// How much a sound's place matters to the way it is heard.
struct Spatial {
    float blend = 0;         ///< 0 is heard alike everywhere; 1 fades and pans in full.
    float dopplerLevel = 0;  ///< 1 bends the pitch as air does.
    RollOff rollOff = RollOff::Linear;
    float maxDistance = 50;  ///< Metres.
    float spread = 0;        ///< Degrees that it fills around the listener: 0 is a point, 360 has no direction.
};
