#pragma once

#include "engine/resources/Resources.h"

#include <map>

/// A state of the mix, on top of the player's volumes. A category that it does not name is left plain.
class MixerSnapshot final : public Asset {
public:
    struct Levels {
        float volume = 1;
        float treble = 1;  ///< The gain at 5 kHz and above; less muffles the sound.

        static void Describe(Fields<Levels>& fields);
    };

    std::map<std::string, Levels, std::less<>> categories;

    static void Describe(Fields<MixerSnapshot>& fields);

    Levels LevelsOf(std::string_view category) const;
};
