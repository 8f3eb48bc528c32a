/*
 * Synthesises one strand of sound from its description. The constructor turns the data into
 * curves, partials, filter stages and envelope settings, and playing only reads them. Each repeat
 * is rendered on its own: partials are summed, driven, passed through formants and filters, and
 * shaped by the envelope last. The result is then levelled and mixed into the caller's signal.
 * Pitches and filter frequencies are kept as octaves, the logarithm to base 2, until they are
 * used.
 */
#include "Layer.h"

#include "Reading.h"
#include "core/EnumNames.h"

namespace {

constexpr size_t kControlFrames = 16;  ///< Pitches and filters move this often.
// A decay this long multiplies by a factor that rounds to exactly 1 in a float, so nothing fades.
constexpr float kNever = 1e9f;
constexpr float kFormantResonance = 6;
constexpr float kLevelSeconds = 0.04f;

float SecondsAt(size_t frame) { return static_cast<float>(frame) / kSampleRate; }
float Ratio(float semitones) { return std::exp2(semitones / 12); }
/// What to multiply by at each frame to lose 60 dB in this time.
float DecayPerFrame(float seconds) { return FromDecibels(-60 / (seconds * kSampleRate)); }
/// How many frames pass before such a decay is beyond hearing.
size_t FramesToVanish(float decay) { return FramesIn(1.5 * decay); }

/// A number, or `[[seconds, value], ...]` joined by straight lines.
Curve ReadGlide(const Data& data, float (*convert)(const Data&)) {
    Curve glide;
    if (data.IsScalar()) {
        glide.keys.push_back({0, convert(data)});
        return glide;
    }
    for (const Data& point : data.Items()) {
        if (point.Items().size() != 2) point.Fail("expected [seconds, value]");
        Curve::Key key{point.Items()[0].AsFloat(), convert(point.Items()[1])};
        if (!glide.keys.empty()) {
            Curve::Key& last = glide.keys.back();
            // Equal times would divide by zero in the slope below.
            if (key.time <= last.time) point.Fail("the times must ascend");
            // Both tangents that face a segment get its slope, which keeps it straight: from [0,
            // 2] to [0.5, 3] it is 2. `last` points into the vector, so it must be written before
            // the push below.
            last.outTangent = key.inTangent = (key.value - last.value) / (key.time - last.time);
        }
        glide.keys.push_back(key);
    }
    return glide;
}

// Converting each point before the slopes are taken makes the glide even in pitch: from 200 to 800
// Hz it passes 400 halfway. Users undo it with exp2.
Curve ReadFrequencies(const Data& data) {
    return ReadGlide(data, [](const Data& hertz) {
        if (hertz.AsFloat() <= 0) hertz.Fail("a frequency must be above 0");
        return std::log2(hertz.AsFloat());
    });
}

}  // namespace

Layer::Layer(const Data& data) {
    data.AllowOnly({"wave",     "hz",       "bend",      "partials", "fm",     "vibrato", "tremolo", "lowpass",
                    "bandpass", "highpass", "resonance", "formants", "drive",  "length",  "attack",  "decay",
                    "sustain",  "release",  "at",        "level",    "repeat", "scatter", "seed"});
    if (const Data* name = data.Find("wave")) {
        const auto wave = EnumFromName<Wave>(name->AsText());
        if (!wave) name->Fail("no such wave");
        wave_ = *wave;
    }
    if (const Data* hertz = data.Find("hz")) octaves_ = ReadFrequencies(*hertz);
    if (const Data* bend = data.Find("bend")) semitones_ = ReadGlide(*bend, [](const Data& d) { return d.AsFloat(); });

    // The tuple fills the members of Partial and Wobble in the order of their declaration, so that
    // order is also the order of the numbers in the data.
    const auto three = [](std::span<const Data> items, std::array<float, 3> defaults) {
        const auto [a, b, c] = ReadNumbers(items, defaults);
        return std::tuple(a, b, c);
    };
    for (const Data& partial : ItemsOf(data, "partials"))
        partials_.push_back(std::make_from_tuple<Partial>(three(partial.Items(), {1, 1, kNever})));
    if (partials_.empty()) partials_.push_back({1, 1, kNever});
    // The default gain of 0 turns frequency modulation off.
    modulator_ = std::make_from_tuple<Partial>(three(ItemsOf(data, "fm"), {1, 0, kNever}));
    vibrato_ = std::make_from_tuple<Wobble>(three(ItemsOf(data, "vibrato"), {}));
    tremolo_ = std::make_from_tuple<Wobble>(three(ItemsOf(data, "tremolo"), {}));

    // The stages run in series in this order, whatever order the data lists them in.
    for (const auto& [key, output] : {std::pair("highpass", &Filter::Outputs::high),
                                      {"bandpass", &Filter::Outputs::band},
                                      {"lowpass", &Filter::Outputs::low}})
        if (const Data* hertz = data.Find(key)) stages_.push_back({output, ReadFrequencies(*hertz)});
    for (const Data& hertz : ItemsOf(data, "formants"))
        formants_.push_back({&Filter::Outputs::band, ReadFrequencies(hertz)});
    resonance_ = NumberOr(data, "resonance", Filter::kFlat);
    drive_ = NumberOr(data, "drive", 0);

    if (const Data* length = data.Find("length")) length_ = length->AsFloat();
    attack_ = NumberOr(data, "attack", 0.002f);
    decay_ = NumberOr(data, "decay", kNever);
    // A decay by itself falls to silence, and without one the sound holds at full level.
    sustain_ = NumberOr(data, "sustain", decay_ == kNever ? 1 : 0);
    release_ = NumberOr(data, "release", 0.03f);
    at_ = NumberOr(data, "at", 0);
    gain_ = FromDecibels(NumberOr(data, "level", 0));
    // Since an own length wins over the note's, such a layer ignores how long the note is held.
    if (!length_ && !data.Find("release") && sustain_ == 0) length_ = decay_;  // Struck, and left to ring.

    // The numbers are count, interval, semitones and decibels. Without the key there is one plain
    // repeat.
    std::tie(repeats_, interval_, repeatSemitones_, repeatDecibels_) =
        std::tuple_cat(ReadNumbers<4>(ItemsOf(data, "repeat"), {1}));
    std::tie(scatterSeconds_, scatterSemitones_, scatterDecibels_) = three(ItemsOf(data, "scatter"), {});
    seed_ = NumberOr(data, "seed", 1);
}

void Layer::Play(Signal& whole, float noteHertz, std::optional<float> heldSeconds) const {
    // The layer's own length comes first, then the note's. With neither, the decay serves, up to 1
    // second.
    const float held = length_.value_or(heldSeconds.value_or(std::min(decay_, 1.0f)));
    // Each repeat draws four numbers from this stream, so changing the order of the draws changes
    // the scattered sounds.
    RandomStream random(seed_);
    for (int i = 0; i < repeats_; ++i) {
        // With a repeat of [3, 0.1, 2, -6] the third copy starts 0.2 seconds late, 4 semitones
        // higher and 12 dB quieter. Scatter only delays and softens, but it moves the pitch both
        // ways.
        const float start = at_ + i * interval_ + random.Range(0.0f, scatterSeconds_);
        const float semitones = i * repeatSemitones_ + random.Range(-scatterSemitones_, scatterSemitones_);
        const float decibels = i * repeatDecibels_ - random.Range(0.0f, scatterDecibels_);
        const Signal tone = Render(noteHertz, Ratio(semitones), held, random.Bits());
        // Every layer is first brought to one level, so that `level` means the same whatever its filters take away.
        if (const float level = LoudestStretch(tone, kLevelSeconds); level > 0)
            MixInto(whole, tone, FramesIn(start), gain_ * FromDecibels(decibels) / level);
    }
}

Signal Layer::Render(float noteHertz, float transpose, float held, uint64_t seed) const {
    Signal tone(FramesIn(held + release_));
    // Without a sustain nothing is audible past this point, so the work stops early. The partials
    // take their length from this buffer, so the cut has to come first.
    if (sustain_ == 0) tone.resize(std::min(tone.size(), FramesIn(attack_) + FramesToVanish(decay_)));
    for (const Partial& partial : partials_) AddPartial(tone, partial, noteHertz, transpose, seed++);
    if (drive_ > 0)
        for (float& sample : tone) sample = std::tanh(sample * drive_);
    // The fourth root moves the formants by a quarter of the interval: an octave up shifts them 3
    // semitones.
    if (!formants_.empty()) Voice(tone, std::sqrt(std::sqrt(transpose)));  // A throat changes less than its pitch.
    // For noise the filters follow the transposition; for other waves they stay where they are.
    for (const Stage& stage : stages_) Sweep(tone, stage, resonance_, wave_ == Wave::Noise ? transpose : 1);
    // Coming last, the envelope also fades the ringing of the filters, and the drive does not vary
    // with it.
    Shape(tone, held);
    return tone;
}

void Layer::AddPartial(Signal& tone, const Partial& partial, float noteHertz, float transpose, uint64_t seed) const {
    const auto hertzAt = [&](size_t frame) { return HertzAt(SecondsAt(frame), noteHertz) * transpose * partial.ratio; };
    Oscillator carrier(wave_, hertzAt(0), seed), modulator(Wave::Sine, hertzAt(0), seed);
    const float fall = DecayPerFrame(partial.decay), bendFall = DecayPerFrame(modulator_.decay);
    // Dividing by a full turn converts the modulation depth from radians to cycles.
    float gain = partial.gain, bend = modulator_.gain / (2 * kPi);

    // At 60 dB per decay time, one and a half of them leave the partial 90 dB down.
    const size_t end = std::min(tone.size(), FramesToVanish(partial.decay));
    const size_t bendEnd = bend > 0 ? FramesToVanish(modulator_.decay) : 0;
    for (size_t i = 0; i < end; ++i, gain *= fall) {
        if (i % kControlFrames == 0) {
            const float hertz = hertzAt(i);
            carrier.SetHertz(hertz);
            modulator.SetHertz(hertz * modulator_.ratio);
        }
        tone[i] += gain * carrier.Step(i < bendEnd ? modulator.Step() * (bend *= bendFall) : 0);
    }
}

// A layer with its own `hz` ignores the note's pitch, but still bends and wobbles. Vibrato depth
// is in semitones: a depth of 1 swings 440 Hz by about 26 Hz either way.
float Layer::HertzAt(float time, float noteHertz) const {
    // The vibrato swings evenly in hertz, which keeps a drone in phase with itself when it loops.
    const float swing = 1 + vibrato_.At(time) * (Ratio(1) - 1);
    return (octaves_ ? std::exp2(octaves_->Evaluate(time)) : noteHertz) * Ratio(semitones_.Evaluate(time)) * swing;
}

float Layer::Wobble::At(float time) const {
    return depth == 0 ? 0 : depth * (onset > 0 ? SmoothStep(time / onset) : 1) * std::sin(2 * kPi * hertz * time);
}

void Layer::Sweep(Signal& tone, const Stage& stage, float resonance, float transpose) const {
    Filter filter;
    for (size_t i = 0; i < tone.size(); ++i) {
        if (i % kControlFrames == 0)
            filter.Tune(std::exp2(stage.octaves.Evaluate(SecondsAt(i))) * transpose, resonance);
        tone[i] = filter.Step(tone[i]).*stage.output;
    }
}

// The formants work side by side, each on its own copy of the tone, and their sum replaces it. In
// series, each would remove what the others let through.
void Layer::Voice(Signal& tone, float transpose) const {
    Signal voiced;
    for (const Stage& formant : formants_) {
        Signal band = tone;
        Sweep(band, formant, kFormantResonance, transpose);
        MixInto(voiced, band);
    }
    tone = std::move(voiced);
}

void Layer::Shape(Signal& tone, float held) const {
    const size_t attackEnd = FramesIn(attack_), releaseStart = FramesIn(held);
    const size_t decayEnd = attackEnd + FramesToVanish(decay_);
    const float fall = DecayPerFrame(decay_);
    // What is left above the sustain level. With a sustain of 0.4 it starts at 0.6 and has fallen
    // to 0.0006 after one decay time.
    float excess = 1 - sustain_;
    for (size_t i = 0; i < tone.size(); ++i) {
        float gain =
            i < attackEnd ? SmoothStep(SecondsAt(i) / attack_) : sustain_ + (i < decayEnd ? excess *= fall : 0);
        // The release scales whatever gain has been reached, so a note may end during its attack.
        // With a release of 0 the buffer ends at the release, and this division is never reached.
        if (i > releaseStart) gain *= 1 - SmoothStep(SecondsAt(i - releaseStart) / release_);
        tone[i] *= gain * (1 + tremolo_.At(SecondsAt(i)));
    }
}
