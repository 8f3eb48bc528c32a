#include "engine/render/Texture.h"

#include "engine/render/gl/Gl.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(Texture);

namespace {

/// Leaves it bound.
GlName MakeTexture(GLenum format, glm::ivec2 size, bool mipmapped) {
    GlName name(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, name);
    const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return name;
}

std::vector<glm::u8vec4> PremultipliedFromTheBottom(const Picture& picture) {
    std::vector<glm::u8vec4> pixels;
    pixels.reserve(picture.pixels.size());
    for (int y = picture.size.y - 1; y >= 0; --y)
        for (const glm::u8vec4 pixel : std::span(picture.pixels).subspan(y * picture.size.x, picture.size.x))
            pixels.emplace_back((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    return pixels;
}

}  // namespace

void Texture::ReadFile(const std::filesystem::path& file) {
    file_ = file;
    size_ = Picture::SizeOf(file);
}

unsigned Texture::Upload() {
    if (name_) return name_;
    name_ = MakeTexture(GL_RGBA8, size_, true);
    const Picture picture = Picture::Load(file_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    PremultipliedFromTheBottom(picture).data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return name_;
}

CoverageTexture::CoverageTexture(glm::ivec2 size) {
    size_ = size;
    Clear();
}

void CoverageTexture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const uint8_t> coverage) {
    for (int y = 0; y < size.y; ++y)
        std::ranges::copy(coverage.subspan(y * size.x, size.x),
                          coverage_.begin() + (corner.y + y) * size_.x + corner.x);
    MarkRows(corner.y, corner.y + size.y);
}

void CoverageTexture::Clear() {
    coverage_.assign(size_.x * size_.y, 0);
    MarkRows(0, size_.y);
}

void CoverageTexture::MarkRows(int first, int end) {
    firstStaleRow_ = endStaleRow_ > 0 ? std::min(firstStaleRow_, first) : first;
    endStaleRow_ = std::max(endStaleRow_, end);
}

unsigned CoverageTexture::Upload() {
    if (!name_) {
        name_ = MakeTexture(GL_R8, size_, false);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    if (const int end = std::exchange(endStaleRow_, 0); end > firstStaleRow_) {
        glBindTexture(GL_TEXTURE_2D, name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, size_.x, end - firstStaleRow_, GL_RED, GL_UNSIGNED_BYTE,
                        &coverage_[firstStaleRow_ * size_.x]);
    }
    return name_;
}

unsigned RenderTexture::Upload() {
    if (!name_) name_ = MakeTexture(GL_RGBA8, size_, true);
    return name_;
}
