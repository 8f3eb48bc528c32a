#pragma once

#include <filesystem>

/// Synthesises a recipe or a score as a WAV file. The instruments are those of Instruments.yaml, which stands beside
/// the category folders.
void BakeSound(const std::filesystem::path& source, const std::filesystem::path& output);
