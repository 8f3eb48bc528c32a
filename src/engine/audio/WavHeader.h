#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr int kSampleRate = 44100;

/// The one layout of WAV file that the bake writes and the game reads: 16 bits, one or two channels.
/// Other players skip the "loop" chunk, which is our own.
struct WavHeader {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t riffBytes;
    Tag wave{'W', 'A', 'V', 'E'};

    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels;
    uint32_t sampleRate = kSampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample = 16;

    Tag loop{'l', 'o', 'o', 'p'};
    uint32_t loopBytes = 4;
    uint32_t loops;

    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes;

    static WavHeader For(uint16_t channels, uint32_t dataBytes, bool loops) {
        const uint16_t bytesPerFrame = channels * sizeof(int16_t);
        return {.riffBytes = static_cast<uint32_t>(sizeof(WavHeader) - offsetof(WavHeader, wave)) + dataBytes,
                .channels = channels,
                .bytesPerSecond = static_cast<uint32_t>(bytesPerFrame * kSampleRate),
                .bytesPerFrame = bytesPerFrame,
                .loops = loops,
                .dataBytes = dataBytes};
    }

    bool operator==(const WavHeader&) const = default;
};
static_assert(std::endian::native == std::endian::little && std::has_unique_object_representations_v<WavHeader>);

/// The whole file for these samples, whose channels come in turn.
inline std::string EncodeWav(std::span<const int16_t> samples, int channels, bool loops) {
    const WavHeader header = WavHeader::For(channels, samples.size_bytes(), loops);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}
