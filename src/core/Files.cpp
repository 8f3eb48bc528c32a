/*
 * Reads and writes files in one go, in binary mode so that line endings stay as they are.
 */
#include "core/Files.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    // An empty file sets the fail bit on `contents`, which is not consulted, so the result is an
    // empty string and not nothing.
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view contents) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors that the destructor would swallow. A failed open ends up
    // here as well.
    if (!stream.write(contents.data(), contents.size()).flush())
        throw std::runtime_error("Cannot write " + file.string());
}
