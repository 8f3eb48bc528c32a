/*
 * Renders an instrument's layers into one signal per key and length, and keeps it for the next
 * request.
 */
#include "Instrument.h"

namespace {

constexpr int kConcertKey = 69;
constexpr float kConcertHertz = 440;
constexpr float kLengthGrain = 0.005f;

}  // namespace

Instrument::Instrument(const Data& instruments, const Data& name) {
    const Data* layers = instruments.Find(name.AsText());
    if (!layers) name.Fail("no such instrument");
    for (const Data& layer : layers->Items()) layers_.emplace_back(layer);
}

const Signal& Instrument::Note(int key, float seconds) {
    // Lengths snap to grains so that near equals share a note: 0.1234 seconds becomes 25 grains,
    // or 0.125.
    const long grains = std::lround(seconds / kLengthGrain);
    Signal& note = notes_[{key, grains}];
    if (note.empty())
        for (const Layer& layer : layers_)
            layer.Play(note, kConcertHertz * std::exp2((key - kConcertKey) / 12.0f), grains * kLengthGrain);
    return note;
}
