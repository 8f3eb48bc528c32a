#pragma once

#include "Layer.h"

#include <map>

/// Layers that play any note.
class Instrument {
public:
    /// The one that `name` names among `instruments`, each a list of layers.
    Instrument(const Data& instruments, const Data& name);

    /// `key` counts semitones, with middle C at 60. Music repeats itself, so each note is made only once.
    const Signal& Note(int key, float seconds);

private:
    std::vector<Layer> layers_;
    std::map<std::pair<int, long>, Signal> notes_;
};
