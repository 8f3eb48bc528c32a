#include "engine/audio/AudioClip.h"

#include "engine/resources/Fields.h"

#include <bit>
#include <cstring>
#include <fstream>

REGISTER_TYPE(AudioClip);

namespace {

using Tag = std::array<char, 4>;

/// The one layout that the bake writes. Players of WAV files skip the "loop" chunk, which is our own.
struct Header {
    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t riffBytes;
    Tag wave{'W', 'A', 'V', 'E'};

    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels;
    uint32_t sampleRate = AudioClip::kSampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample = 16;

    Tag loop{'l', 'o', 'o', 'p'};
    uint32_t loopBytes = 4;
    uint32_t loops;

    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes;
};
static_assert(std::endian::native == std::endian::little && std::has_unique_object_representations_v<Header>);

Header MakeHeader(uint16_t channels, uint32_t dataBytes, bool loops) {
    const uint16_t bytesPerFrame = channels * sizeof(int16_t);
    return {.riffBytes = static_cast<uint32_t>(sizeof(Header) - offsetof(Header, wave)) + dataBytes,
            .channels = channels,
            .bytesPerSecond = static_cast<uint32_t>(bytesPerFrame * AudioClip::kSampleRate),
            .bytesPerFrame = bytesPerFrame,
            .loops = loops,
            .dataBytes = dataBytes};
}

}  // namespace

std::string AudioClip::Encode(std::span<const int16_t> samples, int channels, bool loops) {
    const Header header = MakeHeader(channels, samples.size_bytes(), loops);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}

std::vector<int16_t> AudioClip::ReadFrames(int first, int count) const {
    std::vector<int16_t> samples(std::clamp(frames - first, 0, count) * channels);
    std::ifstream(file_, std::ios::binary)
        .seekg(sizeof(Header) + first * channels * sizeof(int16_t))
        .read(reinterpret_cast<char*>(samples.data()), std::span(samples).size_bytes());
    return samples;
}

void AudioClip::ReadFile(const std::filesystem::path& file) {
    Header header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const Header expected = MakeHeader(header.channels == 2 ? 2 : 1, header.dataBytes, header.loops);
    if (std::memcmp(&header, &expected, sizeof header) != 0 || header.dataBytes < header.bytesPerFrame)
        throw DataError(fmt::format("{}{}: not a baked sound", resourcePath, kExtension));

    file_ = file;
    channels = header.channels;
    frames = header.dataBytes / header.bytesPerFrame;
    loops = header.loops;
}
