/*
 * Collects parts in one or two channels plus a separate signal that feeds the reverb, and encodes
 * the result. Parts are added first, then the reverb, which lengthens the channels. Finishing
 * removes rumble, folds or trims the end, measures the loudness and only then applies the gain. It
 * alters the channels in place.
 */
#include "Mixdown.h"

#include "core/Math.h"

#include <array>

namespace {

constexpr float kCeiling = 0.7f;  ///< Leaves room for the resampler, and for whatever plays with it.
constexpr float kKnee = 0.45f;
constexpr float kHottestPeak = 1.2f;  ///< Rounding off any more would be heard as distortion.
constexpr float kMomentSeconds = 0.2f;
constexpr float kRumbleHertz = 30;
constexpr float kTailDecibels = -54;
constexpr float kTailFadeSeconds = 0.02f;

/// A feedback delay network: echoes of unrelated lengths, each fed by all the others.
class Room {
public:
    // Each line loses decibels in proportion to its length, so all of them fade at the same rate.
    explicit Room(float seconds) {
        for (size_t i = 0; i < kLengths.size(); ++i)
            echoes_[i] = {Signal(kLengths[i]), FromDecibels(-60.0f * kLengths[i] / (seconds * kSampleRate))};
    }

    Vec2 Step(float input) {
        float sum = 0;
        // The smoothing dulls each pass, so high tones die first. The whole sum is needed before
        // any line is written below.
        for (Echo& echo : echoes_) sum += echo.heard += kBrightness * (echo.line[echo.at] * echo.gain - echo.heard);

        Vec2 output(0);
        for (size_t i = 0; i < echoes_.size(); ++i) {
            Echo& echo = echoes_[i];
            const float sign = i & 2 ? -1 : 1;
            output[i % 2] += sign * echo.heard;
            // Taking away a quarter of the sum from each of the 8 lines spreads the sound among
            // them without adding energy. The tiny constant keeps fading lines clear of slow
            // denormal numbers.
            echo.line[echo.at] = sign * input + kAboveDenormals + echo.heard - sum * 2 / echoes_.size();
            if (++echo.at == echo.line.size()) echo.at = 0;
        }
        return output * kOutputGain;
    }

private:
    // The lengths are primes, so the echoes seldom coincide.
    static constexpr std::array kLengths{601, 809, 977, 1201, 1433, 1699, 1949, 2251};
    static constexpr float kBrightness = 0.55f, kOutputGain = 0.35f, kAboveDenormals = 1e-12f;

    struct Echo {
        Signal line;
        float gain = 0, heard = 0;
        size_t at = 0;
    };
    std::array<Echo, kLengths.size()> echoes_;
};

/// Rounds off the first instant of a knock, so that the rest of it can be as loud as asked.
float Soften(float sample) {
    // Samples up to 0.45 pass unchanged and louder ones approach 0.7: a sample of 1.2 comes out
    // just under it.
    constexpr float kRoom = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

// With a loop of 2 seconds, the last half second of a 2.5 second signal lands on the start.
// `frames` must be above 0, or the loop would not advance.
Signal Folded(std::span<const float> signal, size_t frames) {
    Signal folded(frames);
    for (size_t at = 0; at < signal.size(); at += frames)
        MixInto(folded, signal.subspan(at, std::min(frames, signal.size() - at)));
    return folded;
}

}  // namespace

void Mixdown::Add(const Signal& part, float gain, float pan, float reverb) {
    // The squares of the two gains add up to 2 at every pan, so a part keeps its power as it
    // moves.
    for (size_t side = 0; side < channels_.size(); ++side)
        MixInto(channels_[side], part, 0, gain * std::sqrt(1 + (side ? pan : -pan)));
    if (reverb > 0) MixInto(room_, part, 0, gain * reverb);
}

void Mixdown::Reverberate(float seconds) {
    if (room_.empty()) return;
    room_.resize(room_.size() + FramesIn(seconds));
    for (Signal& channel : channels_) channel.resize(std::max(channel.size(), room_.size()));

    Room room(seconds);
    Filter mud(250);
    for (size_t i = 0; i < room_.size(); ++i) {
        const Vec2 answer = room.Step(mud.Step(room_[i]).high);
        for (size_t side = 0; side < channels_.size(); ++side) channels_[side][i] += answer[side];
    }
}

void Mixdown::Loop(double seconds) { loopFrames_ = FramesIn(seconds); }

std::string Mixdown::Finish(float loudness) {
    RemoveRumble();
    if (loopFrames_ > 0)
        for (Signal& channel : channels_) channel = Folded(channel, loopFrames_);
    else
        TrimTail();

    float level = 0, peak = 0;
    for (const Signal& channel : channels_) {
        const Signal heard = AsHeard(channel);
        level += (loopFrames_ > 0 ? SustainedLevel(heard) : LoudestStretch(heard, kMomentSeconds)) / channels_.size();
        peak = std::max(peak, Peak(channel));
    }
    // The smaller gain wins. To double a sound that peaks at 0.8 would exceed the limit of 1.2 /
    // 0.8, so it gets 1.5.
    const float gain = std::min(FromDecibels(loudness) / level, kHottestPeak / peak);

    std::vector<int16_t> samples;
    samples.reserve(channels_.size() * channels_[0].size());
    for (size_t i = 0; i < channels_[0].size(); ++i)
        for (const Signal& channel : channels_) samples.push_back(std::lrint(INT16_MAX * Soften(channel[i] * gain)));
    return EncodeWav(samples, channels_.size(), loopFrames_ > 0);
}

void Mixdown::RemoveRumble() {
    for (Signal& channel : channels_) {
        // The extra 0.1 seconds let the filter ring out.
        channel.resize(channel.size() + FramesIn(3 / kRumbleHertz));
        Filter filter(kRumbleHertz);
        for (float& sample : channel) sample = filter.Step(sample).high;
    }
}

void Mixdown::TrimTail() {
    size_t frames = 0;
    for (const Signal& channel : channels_) {
        const float faint = Peak(channel) * FromDecibels(kTailDecibels);
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > faint; });
        frames = std::max<size_t>(frames, channel.rend() - last);
    }
    const size_t fade = FramesIn(kTailFadeSeconds);
    for (Signal& channel : channels_) {
        channel.resize(frames + fade);
        // The last factor is exactly 0, so the sound ends without a click.
        for (size_t i = 0; i < fade; ++i) channel[frames + i] *= 1 - (i + 1.0f) / fade;
    }
}
