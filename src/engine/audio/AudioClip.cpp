/*
 * Checks a baked sound's header once and afterwards reads samples on demand, reopening the file
 * for each read so that no handle stays open.
 */
#include "engine/audio/AudioClip.h"

#include "engine/resources/Fields.h"

#include <fstream>

REGISTER_TYPE(AudioClip);

std::vector<int16_t> AudioClip::ReadFrames(int first, int count) const {
    // Of 1000 frames, asking for 200 from 900 gives 100; a start past the end gives none.
    std::vector<int16_t> samples(std::clamp(frames - first, 0, count) * channels);
    std::ifstream(file_, std::ios::binary)
        .seekg(sizeof(WavHeader) + first * channels * sizeof(int16_t))
        .read(reinterpret_cast<char*>(samples.data()), std::span(samples).size_bytes());
    return samples;
}

void AudioClip::ReadFile(const std::filesystem::path& file) {
    WavHeader header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    // The header must equal one rebuilt from its own channels, size and loop flag. At least one
    // frame is required, as streaming takes a remainder by `frames`.
    if (header != WavHeader::For(header.channels == 2 ? 2 : 1, header.dataBytes, header.loops) ||
        header.dataBytes < header.bytesPerFrame)
        throw DataError(fmt::format("{}{}: not a baked sound", resourcePath, kExtension));

    file_ = file;
    channels = header.channels;
    frames = header.dataBytes / header.bytesPerFrame;
    loops = header.loops;
}
