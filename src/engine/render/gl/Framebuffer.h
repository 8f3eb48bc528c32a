#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlName.h"

/// Colour and depth to draw into, off the screen, and multisampled unless asked otherwise.
class Framebuffer {
public:
    enum class Sampling { Multi, Single };

    explicit Framebuffer(glm::ivec2 size, Sampling sampling = Sampling::Multi);

    glm::ivec2 Size() const { return size_; }
    /// Drawing goes here from now on, and fills it.
    void Bind() const;

    // These take what has been drawn, and leave some other framebuffer bound.
    void CopyToTexture(unsigned texture) const;
    void CopyToWindow(glm::ivec2 corner) const;
    Picture Read() const;
    /// Premultiplied, from the bottom row up.
    std::vector<glm::u8vec4> ReadRows() const;

private:
    /// Leaves the result bound for reading.
    void Resolve() const;

    glm::ivec2 size_;
    bool isMultisampled_;
    GlName color_, depth_, framebuffer_;
    GlName resolvedColor_, resolved_;
};

/// Puts back, when it ends, the framebuffer and the viewport that were in use when it began.
class FramebufferDetour {
public:
    FramebufferDetour();
    FramebufferDetour(const FramebufferDetour&) = delete;
    ~FramebufferDetour();

private:
    int framebuffer_ = 0;
    glm::ivec4 viewport_{0};
};
