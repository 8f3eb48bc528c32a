/*
 * Mixes, measures and filters signals. The two loudness measures both work on the mean squares of
 * short stretches: LoudestStretch slides a window over them, and SustainedLevel averages those
 * that are not rests. AsHeard runs two Filters over its own copy, to weigh a signal before it is
 * measured.
 */
#include "Signal.h"

#include "core/Math.h"

#include <numeric>

namespace {

/// The mean square of each stretch of this many frames, the last one padded with silence.
std::vector<double> Powers(std::span<const float> signal, size_t frames) {
    std::vector<double> powers;
    for (size_t at = 0; at < signal.size(); at += frames) {
        const auto stretch = signal.subspan(at, std::min(frames, signal.size() - at));
        powers.push_back(std::transform_reduce(stretch.begin(), stretch.end(), stretch.begin(), 0.0) / frames);
    }
    return powers;
}

}  // namespace

void MixInto(Signal& whole, std::span<const float> part, size_t at, float gain) {
    whole.resize(std::max(whole.size(), at + part.size()));
    for (size_t i = 0; i < part.size(); ++i) whole[at + i] += part[i] * gain;
}

float Peak(std::span<const float> signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LoudestStretch(std::span<const float> signal, float seconds) {
    constexpr size_t kSlices = 8;
    const std::vector<double> powers = Powers(signal, FramesIn(seconds / kSlices));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        // The sum covers the latest eight slices: at slice 8, slice 0 drops out. The window thus
        // moves in steps of an eighth of its length.
        sum += powers[i] - (i >= kSlices ? powers[i - kSlices] : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / kSlices);
}

Signal AsHeard(Signal signal) {
    constexpr float kPresence = 0.6f;
    Filter bass(70, 0.5f), presence(1500, 0.5f);
    for (float& sample : signal) {
        sample = bass.Step(sample).high;
        sample += kPresence * (sample - presence.Step(sample).low);
    }
    return signal;
}

float SustainedLevel(std::span<const float> signal) {
    constexpr double kRest = 0.02;  // Of the greatest power.
    std::vector<double> powers = Powers(signal, FramesIn(0.4));
    if (powers.empty()) return 0;
    // With a greatest power of 0.5, stretches below 0.01 are left out. The greatest itself always
    // stays, so the division below has something to count.
    std::erase_if(powers, [rest = kRest * std::ranges::max(powers)](double power) { return power < rest; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) / powers.size());
}

void Filter::Tune(float hertz, float resonance) {
    // The tangent grows without bound towards half the sample rate, so the ratio is held below
    // that. The filter's state is left alone, which allows tuning in the middle of a sound.
    slope_ = std::tan(kPi * std::clamp(hertz / kSampleRate, 0.0002f, 0.45f));
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}
