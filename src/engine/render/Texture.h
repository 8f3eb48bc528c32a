#pragma once

#include "core/Math.h"
#include "engine/render/gl/GlName.h"
#include "engine/resources/Resources.h"

#include <span>

/// A picture to draw with, with (0, 0) at its bottom left. Nothing is decoded or uploaded until it is first drawn.
/// It repeats when it is mapped beyond 0..1.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtension = ".png";

    /// In pixels.
    glm::ivec2 Size() const { return size_; }

    ~Texture() override;

    void ReadFile(const std::filesystem::path& file) override;

    /// For the drawing code: brings the driver's copy up to date and names it. Its colours are premultiplied.
    /// `finestLevel` is the finest mipmap that the caller samples, counted from the picture at its full size. Until a
    /// caller needs finer ones, the driver keeps none, so art drawn smaller than it was made takes less memory.
    virtual unsigned Upload(int finestLevel = 0);
    /// Takes back the driver's copy of each picture read from a file that has gone undrawn for a while, as the art of
    /// screens that are not shown. It is read again when it is next drawn.
    static void ReleaseUndrawn();

protected:
    /// Writes every level of the bound texture: the first is `pixels` (premultiplied, from the bottom row up) halved
    /// `finerBy` times, and each after it is halved from the one before.
    static void FillLevels(std::vector<glm::u8vec4> pixels, glm::ivec2 size, int finerBy = 0);

    glm::ivec2 size_{0};
    GlName name_;

private:
    std::filesystem::path file_;
    int uploadedLevel_ = 0;  ///< The finest one that the driver has.
    int lastFrame_ = 0;      ///< In which it was last asked for.
};

/// A white texture whose opacity is written at run time, such as an atlas of glyphs. It begins clear.
class CoverageTexture final : public Texture {
public:
    explicit CoverageTexture(glm::ivec2 size);

    /// Copies a block of one byte a pixel. Its first row goes to row `corner.y`, and row 0 lies at v = 0.
    void Write(glm::ivec2 corner, glm::ivec2 size, std::span<const uint8_t> coverage);
    void Clear();

    unsigned Upload(int finestLevel = 0) override;

private:
    struct Block {
        glm::ivec2 corner, size;
        std::vector<uint8_t> coverage;
    };

    /// Written since the last upload, which takes them in order.
    std::vector<Block> written_;
    bool isCleared_ = true;  ///< Whether the driver's copy is to be cleared first.
};

/// A texture that a camera draws into (see Camera::target).
class RenderTexture : public Texture {
public:
    explicit RenderTexture(glm::ivec2 size) { size_ = size; }

    unsigned Upload(int finestLevel = 0) override;
};
