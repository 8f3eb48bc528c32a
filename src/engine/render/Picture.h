#pragma once

#include "core/Color.h"

#include <filesystem>
#include <string>
#include <vector>

/// Pixels in memory, in rows from the top, not premultiplied.
struct Picture {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    /// Throws when the file is not a picture.
    static Picture Load(const std::filesystem::path& file);
    /// The same for its size alone, without decoding it.
    static glm::ivec2 SizeOf(const std::filesystem::path& file);

    /// From the top left.
    Color At(int x, int y) const { return Color::From(Vec4(pixels.at(y * size.x + x)) / 255.0f); }
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
