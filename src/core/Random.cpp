/*
 * Draws everything from one 64-bit counter through Bits, so results depend on the seed and on the
 * order and number of calls.
 */
#include "core/Random.h"

#include <fmt/format.h>

// SplitMix64: a counter, well stirred.
uint64_t RandomStream::Bits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest draw gives exactly 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int min, int max) {
    // An empty range uses no draw, so the stream stays where it was.
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Bits() % (static_cast<int64_t>(max) - min)));
}

Vec3 RandomStream::OnUnitSphere() {
    // Evenly spread heights cover a sphere's surface evenly.
    const float height = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string RandomStream::Guid() {
    const uint64_t high = Bits(), low = Bits();
    // The fixed 4 and the 0x8000 bit mark a random, version 4 GUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}
