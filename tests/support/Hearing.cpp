/*
 * Records the game's mix and measures sound as plain numbers. Listen gives the two channels of
 * what was just played, SamplesOf gives a stored clip on the same scale, and either can go to
 * LevelOf or LevelAt.
 */
#include "support/Hearing.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "support/Launch.h"

#include <complex>
#include <numbers>
#include <numeric>

Heard Listen(LaunchTest& test, float seconds) {
    // Thrown away, so that nothing from before the call is heard.
    Audio::TakeRecording();
    test.RunSeconds(seconds);
    const std::vector<float> mix = Audio::TakeRecording();
    Heard heard;
    for (size_t i = 0; i < mix.size(); ++i) (i % 2 ? heard.right : heard.left).push_back(mix[i]);
    return heard;
}

std::vector<float> SamplesOf(const AudioClip& clip) {
    const std::vector<int16_t> stored = clip.ReadFrames(0, clip.frames);
    std::vector<float> samples;
    // Steps over one whole frame at a time. Dividing by 32768 maps the lowest sample, -32768, to
    // -1.
    for (size_t i = 0; i < stored.size(); i += clip.channels) samples.push_back(stored[i] / 32768.0f);
    return samples;
}

float LevelOf(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

float LevelAt(std::span<const float> samples, double hertz) {
    constexpr double kTurn = 2 * std::numbers::pi;
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        // This window fades both ends to zero, so other tones leak less into the result. It
        // averages 1, so a sine of amplitude 0.5 sums to about a quarter of the sample count, and
        // the factor of 2 below restores 0.5.
        const double window = 1 - std::cos(kTurn * i / samples.size());
        sum += samples[i] * window * std::polar(1.0, kTurn * hertz * i / kSampleRate);
    }
    return 2 * std::abs(sum) / samples.size();
}
