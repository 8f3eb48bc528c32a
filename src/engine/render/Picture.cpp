/*
 * Converts between picture files and pixels of four bytes through stb, throwing when that fails.
 */
#include "engine/render/Picture.h"

#include "core/Files.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace {

// Call it straight after the failure, as stb reports only its latest reason.
[[noreturn]] void FailToRead(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("Cannot read the picture '{}': {}", file.string(), stbi_failure_reason()));
}

}  // namespace

Picture Picture::Load(const std::filesystem::path& file) {
    Picture picture;
    // Asking for 4 channels makes stb expand any format to RGBA, which the cast relies on.
    auto* pixels =
        reinterpret_cast<glm::u8vec4*>(stbi_load(file.c_str(), &picture.size.x, &picture.size.y, nullptr, 4));
    if (!pixels) FailToRead(file);
    picture.pixels.assign(pixels, pixels + picture.size.x * picture.size.y);
    stbi_image_free(pixels);
    return picture;
}

glm::ivec2 Picture::SizeOf(const std::filesystem::path& file) {
    glm::ivec2 size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) FailToRead(file);
    return size;
}

std::string Picture::EncodePng() const {
    std::string png;
    // May be called several times for one picture, so it appends.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), 0))
        throw std::runtime_error("Cannot encode a picture");
    return png;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // Encoding comes first, so if it throws, the file is untouched.
    WriteWholeFile(std::filesystem::absolute(file), EncodePng());
}
