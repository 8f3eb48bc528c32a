/*
 * Reads a colour from text, trying a slash first, then the house names, then hex digits.
 */
#include "core/Color.h"

#include "core/Strings.h"

#include <charconv>

namespace {

constexpr std::pair<std::string_view, Color> kHouseColors[] = {
    {"ink", Color::Hex(0x2B2350)},
    {"cream", Color::Hex(0xFFF6E5)},
    {"sun", Color::Hex(0xFFC933)},
    {"coral", Color::Hex(0xFF5D6C)},
    {"mint", Color::Hex(0x3DDC97)},
    {"sky", Color::Hex(0x4DB8FF)},
    {"grape", Color::Hex(0x8A63FF)},
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
};

}  // namespace

// The part before the slash is parsed by a second call, and the opacity after it replaces any that
// part had. It is not clamped to 0..1.
std::optional<Color> Color::Parse(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        const auto color = Parse(text.substr(0, slash));
        const auto alpha = ParseNumber<float>(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    for (const auto& [name, color] : kHouseColors)
        if (name == text) return color;

    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Stray characters stop the reading early and fail here. Empty or overlong digits get through,
    // and the length tests below reject them.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return Hex(digits);
    // "2B235080" splits into 2B2350 and 80, an opacity of 128 / 255, about 0.5.
    if (text.size() == 8) return Hex(digits >> 8, (digits & 255) / 255.0f);
    return std::nullopt;
}
