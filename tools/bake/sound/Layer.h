#pragma once

#include "Oscillator.h"
#include "core/Curve.h"
#include "engine/resources/Data.h"

#include <optional>

/// One strand of a sound: an oscillator, through filters, under an envelope. docs/sound.md lists its keys.
class Layer {
public:
    explicit Layer(const Data& data);

    /// Adds itself to `whole`, as a note of this pitch held this long, unless it has a pitch or a length of its own.
    void Play(Signal& whole, float noteHertz = 440, std::optional<float> heldSeconds = {}) const;

private:
    struct Partial {
        float ratio, gain, decay;
    };
    struct Wobble {
        float hertz, depth, onset;
        float At(float time) const;
    };
    struct Stage {
        float Filter::Outputs::* output;
        Curve octaves;  ///< Frequencies glide evenly in their logarithm.
    };

    Signal Render(float noteHertz, float transpose, float held, uint64_t seed) const;
    void AddPartial(Signal& tone, const Partial& partial, float noteHertz, float transpose, uint64_t seed) const;
    float HertzAt(float time, float noteHertz) const;
    void Sweep(Signal& tone, const Stage& stage, float resonance, float transpose) const;
    void Voice(Signal& tone, float transpose) const;
    void Shape(Signal& tone, float held) const;

    Wave wave_ = Wave::Sine;
    std::optional<Curve> octaves_;
    Curve semitones_;
    std::vector<Partial> partials_;
    Partial modulator_;
    Wobble vibrato_, tremolo_;

    std::vector<Stage> stages_;
    std::vector<Stage> formants_;
    float resonance_, drive_;

    std::optional<float> length_;
    float attack_, decay_, sustain_, release_;
    float at_, gain_;

    int repeats_;
    float interval_, repeatSemitones_, repeatDecibels_;
    float scatterSeconds_, scatterSemitones_, scatterDecibels_;
    uint64_t seed_;
};
