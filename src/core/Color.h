#pragma once

#include "core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Red, green, blue and opacity, 0..1, as a painter picks them (sRGB, not premultiplied).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    /// Reads "RRGGBB" or a house colour (ink, cream, sun, coral, mint, sky, grape, white, black, clear).
    /// An opacity may follow, as "RRGGBBAA" or "ink/0.4".
    static std::optional<Color> Parse(std::string_view text);

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color operator*(Color a, Color b) { return Color::From(a.ToVec4() * b.ToVec4()); }
inline Color Lerp(Color from, Color to, float t) { return Color::From(Lerp(from.ToVec4(), to.ToVec4(), t)); }
