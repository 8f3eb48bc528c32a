#pragma once

#include "engine/resources/Resources.h"

#include <map>

/// "Settings/Audio".
class AudioSettings final : public Asset {
public:
    struct Category {
        bool solo = false;            ///< One sound at a time.
        bool hushesWithGame = false;  ///< Silent while the game clock stands still.
        float fadeIn = 0;             ///< Seconds; only loops fade in.
        float fadeOut = 0.05f;        ///< Seconds.
        float pitchSpread = 0;  ///< Semitones up or down, drawn at each play of a sound that sets none of its own.

        static void Describe(Fields<Category>& fields);
    };

    /// What sets one sound apart from the rest of its category.
    struct Sound {
        std::optional<float> pitchSpread;
        float minInterval = 0.04f;    ///< Seconds between plays, as copies that start together only add up to a bang.
        int maxVoices = 4;            ///< One more stops the oldest. Neither limit holds for loops.
        std::vector<float> sequence;  ///< Semitones for plays in quick succession; the last one repeats.
        float sequenceTimeout = 1;    ///< Seconds of rest after which the sequence starts again.

        static void Describe(Fields<Sound>& fields);
    };

    std::map<std::string, Category, std::less<>> categories;
    std::map<std::string, Sound, std::less<>> sounds;

    static void Describe(Fields<AudioSettings>& fields);
    static const AudioSettings& Get();
};
