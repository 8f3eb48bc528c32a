/*
 * Produces a raw tone one sample per Step, by one of three routes: random numbers for Noise, a
 * recirculating delay line for Pluck, and a table lookup for the other waves. The constructor
 * fills the string or picks a table through SetHertz, so Step has what it reads from the start.
 * Tables are built on first use and kept in one static map, so oscillators with the same wave and
 * harmonic count share one.
 */
#include "Oscillator.h"

#include <bit>
#include <map>
#include <numeric>

namespace {

constexpr int kTableSize = 4096;
constexpr int kMostHarmonics = 192;
constexpr float kHighestHertz = 17000;

float HarmonicGain(Wave wave, int n) {
    switch (wave) {
    case Wave::Triangle: return n % 2 ? (n % 4 == 1 ? 1.0f : -1.0f) / (n * n) : 0;
    case Wave::Saw: return 1.0f / n;
    case Wave::Square: return n % 2 ? 1.0f / n : 0;
    case Wave::Pulse: return std::sin(kPi * n / 4) / n;
    default: return n == 1;
    }
}

/// One cycle, and its first sample again.
const Signal& TableOf(Wave wave, int harmonics) {
    static std::map<std::pair<Wave, int>, Signal> tables;
    // References into a std::map survive later insertions, so the pointer that an Oscillator keeps
    // stays good while other tables are added.
    Signal& table = tables[{wave, harmonics}];
    if (table.empty()) {
        table.resize(kTableSize + 1);
        for (int n = 1; n <= harmonics; ++n)
            if (const float gain = HarmonicGain(wave, n))
                for (int i = 0; i <= kTableSize; ++i)
                    table[i] += gain * std::sin(2 * kPi * (i * n % kTableSize) / kTableSize);
    }
    return table;
}

/// Rounded down to its three leading bits, so that a glide needs few tables.
int HarmonicsThatFit(Wave wave, float hertz) {
    const unsigned fit = std::min<float>(kHighestHertz / hertz, wave == Wave::Sine ? 1 : kMostHarmonics);
    // A saw at 440 Hz has room for 38 harmonics, six bits long; three are dropped, which leaves
    // 32.
    const int dropped = std::max(0, static_cast<int>(std::bit_width(fit)) - 3);
    return fit >> dropped << dropped;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float hertz, uint64_t seed) : wave_(wave), random_(seed) {
    wave == Wave::Pluck ? PullString(hertz) : SetHertz(hertz);
}

void Oscillator::SetHertz(float hertz) {
    if (wave_ == Wave::Noise || wave_ == Wave::Pluck) return;
    increment_ = static_cast<double>(hertz) / kSampleRate;
    const int harmonics = HarmonicsThatFit(wave_, hertz);
    if (std::exchange(harmonics_, harmonics) != harmonics) table_ = &TableOf(wave_, harmonics);
}

float Oscillator::Step(float bend) {
    if (wave_ == Wave::Noise) return random_.Range(-1.0f, 1.0f);
    if (wave_ == Wave::Pluck) return StepString();

    const double place = (phase_ + bend) * kTableSize;
    // The cast rounds towards zero, so one is taken off below zero: a place of -0.25 gives -1,
    // which the mask wraps to 4095, with a fraction of 0.75.
    const int64_t whole = static_cast<int64_t>(place) - (place < 0);
    const float* pair = &(*table_)[whole & (kTableSize - 1)];
    phase_ += increment_;
    return LerpUnclamped(pair[0], pair[1], static_cast<float>(place - whole));
}

/// The string is a delay one period long: whole samples, half a sample of averaging, and an all-pass for the rest.
void Oscillator::PullString(float hertz) {
    constexpr float kPickedAt = 0.22f, kScrape = 0.25f;
    const float delay = std::max(kSampleRate / hertz - 0.5f, 4.0f);
    string_.resize(static_cast<size_t>(delay - 0.5f));
    const float fraction = delay - string_.size();
    // The fraction runs from 0.5 up to 1.5, so this coefficient stays between 1/3 and -0.2.
    tuning_ = (1 - fraction) / (1 + fraction);

    for (size_t i = 0; i < string_.size(); ++i) {
        const float x = static_cast<float>(i) / string_.size();
        const float force = x < kPickedAt ? 1 - kPickedAt : -kPickedAt;
        string_[i] = force + random_.Range(-kScrape, kScrape);
    }
    // Averaging and the all-pass both let a constant offset through undiminished, so it would
    // never die away with the string.
    const float mean = std::reduce(string_.begin(), string_.end()) / string_.size();
    for (float& sample : string_) sample -= mean;
}

float Oscillator::StepString() {
    const float taken = string_[along_];
    const float averaged = (taken + std::exchange(lastTaken_, taken)) / 2;
    string_[along_] = tuning_ * averaged + tuningState_;
    tuningState_ = averaged - tuning_ * string_[along_];
    along_ = (along_ + 1) % string_.size();
    return taken;
}
