#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
/// Makes the file's folder if need be. Throws when the file cannot be written.
void WriteWholeFile(const std::filesystem::path& file, std::string_view contents);
