#pragma once

#include <span>
#include <vector>

class AudioClip;
class LaunchTest;

/// What a player would have heard.
struct Heard {
    std::vector<float> left, right;
};

/// Runs frames and returns their mix. Needs Audio::StartRecording.
Heard Listen(LaunchTest& test, float seconds);
/// The first channel.
std::vector<float> SamplesOf(const AudioClip& clip);

/// The root mean square.
float LevelOf(std::span<const float> samples);
/// The amplitude of one frequency.
float LevelAt(std::span<const float> samples, double hertz);
