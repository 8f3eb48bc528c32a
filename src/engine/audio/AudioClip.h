#pragma once

#include "engine/resources/Resources.h"

#include <cstdint>
#include <span>

/// A baked sound: a 16-bit WAV file. Loading reads only its header.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".wav";
    static constexpr int kSampleRate = 44100;

    int channels = 1;
    int frames = 0;
    bool loops = false;

    /// The file for these samples, whose channels come in turn.
    static std::string Encode(std::span<const int16_t> samples, int channels, bool loops);

    float Seconds() const { return static_cast<float>(frames) / kSampleRate; }
    /// Reads from the file, stopping short at the clip's end.
    std::vector<int16_t> ReadFrames(int first, int count) const;

    void ReadFile(const std::filesystem::path& file) override;

private:
    std::filesystem::path file_;
};
