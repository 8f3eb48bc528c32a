#include "engine/render/Texture.h"

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Time.h"

#include <set>

REGISTER_TYPE(Texture);

namespace {

/// A second: a screen that comes back soon keeps its art, and one left for a race gives it back.
constexpr int kFramesKeptUndrawn = 60;
/// Read from files, with a copy in the driver.
[[clang::no_destroy]] std::set<Texture*> uploaded;

/// Leaves it bound.
GlName MakeTexture(GLenum format, glm::ivec2 size, bool mipmapped) {
    GlName name(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, name);
    const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return name;
}

/// Each pixel the average of the four that it covers, or of two where a side is one pixel long; an odd row or column at
/// the end is left out.
std::vector<glm::u8vec4> Halved(std::span<const glm::u8vec4> pixels, glm::ivec2 size) {
    const glm::ivec2 step = glm::min(size, 2), half = size / step;
    std::vector<glm::u8vec4> halved;
    halved.reserve(half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
        const glm::u8vec4* row = &pixels[step.y * y * size.x];
        const glm::u8vec4* nextRow = row + (step.y - 1) * size.x;
        for (int x = 0; x < half.x; ++x) {
            const int left = step.x * x, right = left + step.x - 1;
            const glm::ivec4 sum =
                glm::ivec4(row[left]) + glm::ivec4(row[right]) + glm::ivec4(nextRow[left]) + glm::ivec4(nextRow[right]);
            halved.emplace_back((sum + 2) / 4);
        }
    }
    return halved;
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

Texture::~Texture() { uploaded.erase(this); }

void Texture::ReadFile(const std::filesystem::path& file) {
    file_ = file;
    size_ = Picture::SizeOf(file);
}

unsigned Texture::Upload(int finestLevel) {
    lastFrame_ = Time::FrameCount();
    if (name_ && finestLevel >= uploadedLevel_) return name_;
    const Picture picture = Picture::Load(file_);
    const int halvings = std::bit_width(static_cast<unsigned>(std::min(picture.size.x, picture.size.y))) - 1;
    uploadedLevel_ = std::min(finestLevel, halvings);
    name_ = MakeTexture(GL_RGBA8, picture.size / (1 << uploadedLevel_), true);
    FillLevels(PremultipliedFromTheBottom(picture), picture.size, uploadedLevel_);
    uploaded.insert(this);
    return name_;
}

void Texture::ReleaseUndrawn() {
    const int frame = Time::FrameCount();
    std::erase_if(uploaded, [&](Texture* texture) {
        if (frame - texture->lastFrame_ <= kFramesKeptUndrawn) return false;
        texture->name_ = {};
        return true;
    });
}

// Every level is halved from the one before here rather than by the driver, which in software draws each one, and
// builds a shader to draw it with first.
void Texture::FillLevels(std::vector<glm::u8vec4> pixels, glm::ivec2 size, int finerBy) {
    for (int level = -finerBy;; ++level) {
        if (level >= 0)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (size == glm::ivec2(1)) break;
        pixels = Halved(pixels, size);
        size = glm::max(size / 2, 1);
    }
}

CoverageTexture::CoverageTexture(glm::ivec2 size) { size_ = size; }

void CoverageTexture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const uint8_t> coverage) {
    written_.push_back({corner, size, {coverage.begin(), coverage.end()}});
}

void CoverageTexture::Clear() {
    written_.clear();
    isCleared_ = true;
}

unsigned CoverageTexture::Upload(int) {
    if (!name_) {
        name_ = MakeTexture(GL_R8, size_, false);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    if (std::exchange(isCleared_, false)) {
        const FramebufferDetour detour;
        const GlName framebuffer(GlName::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
        Gl::ClearColor(kClear);
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Block& block : std::exchange(written_, {}))
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.corner.x, block.corner.y, block.size.x, block.size.y, GL_RED,
                        GL_UNSIGNED_BYTE, block.coverage.data());
    return name_;
}

unsigned RenderTexture::Upload(int) {
    if (!name_) name_ = MakeTexture(GL_RGBA8, size_, true);
    return name_;
}
