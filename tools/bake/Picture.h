#pragma once

#include <filesystem>

/// Draws an SVG as a PNG of the SVG's own width and height.
void BakePicture(const std::filesystem::path& source, const std::filesystem::path& output);
