/*
 * Draws into renderbuffers off the screen and hands the result on as a texture, a part of the
 * window or pixels in memory. A multisampled picture cannot be read directly, so the methods that
 * take it go through Resolve, which averages it into a second framebuffer and leaves that bound
 * for reading. The detour brackets such work, so that the drawing around it finds its target
 * again.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/render/gl/Gl.h"

namespace {

constexpr int kSamples = 4;  // Every ES 3.0 driver has this many.

// Attaches to whichever framebuffer is bound, so bind it first. Zero samples give plain storage.
// Keep the returned name: its destruction queues the storage for deletion.
GlName AttachStorage(GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    GlName storage(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

void Blit(glm::ivec2 size, glm::ivec2 corner) {
    const glm::ivec2 end = corner + size;
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Half-transparent red of 64 with an alpha of 128 becomes 64 * 255 / 128 = 127. The product needs
// ints, as it overflows a byte, and the limit catches a channel above its alpha. Zero alpha would
// divide by zero.
glm::u8vec4 Unpremultiplied(glm::u8vec4 pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    return {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, Sampling sampling)
    : size_(size), isMultisampled_(sampling == Sampling::Multi), framebuffer_(GlName::Kind::Framebuffer) {
    if (isMultisampled_) {
        resolved_ = GlName(GlName::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        resolvedColor_ = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    }
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    const int samples = isMultisampled_ ? kSamples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    color_ = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
    depth_ = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} by {} pixels", size.x, size.y));
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Framebuffer::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    if (!isMultisampled_) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // ES resolves samples only between identical rectangles of the same format, so this one stays
    // at the origin.
    Blit(size_, {0, 0});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

void Framebuffer::CopyToTexture(unsigned texture) const {
    Resolve();
    glBindTexture(GL_TEXTURE_2D, texture);
    // Copies into storage that the texture must already have, at least as large as this
    // framebuffer.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size_.x, size_.y);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Framebuffer::CopyToWindow(glm::ivec2 corner) const {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit(size_, corner);
}

std::vector<glm::u8vec4> Framebuffer::ReadRows() const {
    Resolve();
    std::vector<glm::u8vec4> upward(size_.x * size_.y);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    return upward;
}

Picture Framebuffer::Read() const {
    const std::vector<glm::u8vec4> upward = ReadRows();
    Picture picture{size_};
    picture.pixels.reserve(upward.size());
    // OpenGL's first row is the bottom one and the picture's is the top one, so rows are taken
    // from the last to the first.
    for (int y = size_.y - 1; y >= 0; --y)
        for (int x = 0; x < size_.x; ++x) picture.pixels.push_back(Unpremultiplied(upward[y * size_.x + x]));
    return picture;
}

FramebufferDetour::FramebufferDetour() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, &viewport_.x);
}

FramebufferDetour::~FramebufferDetour() {
    // Binds for reading as well as for drawing, both to what was the drawing target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport_.x, viewport_.y, viewport_.z, viewport_.w);
}
