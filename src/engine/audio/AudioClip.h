#pragma once

#include "engine/audio/WavHeader.h"
#include "engine/resources/Resources.h"

/// A baked sound. Loading reads only its header.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".wav";

    int channels = 1;
    int frames = 0;
    bool loops = false;

    float Seconds() const { return static_cast<float>(frames) / kSampleRate; }
    /// Reads from the file, stopping short at the clip's end.
    std::vector<int16_t> ReadFrames(int first, int count) const;

    void ReadFile(const std::filesystem::path& file) override;

private:
    std::filesystem::path file_;
};
