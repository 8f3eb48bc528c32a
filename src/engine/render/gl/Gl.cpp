/*
 * Wraps the OpenGL state that drawing code shares. The setters for depth, blending and culling
 * state the whole of a mode, switch and details together, so a caller need not know what the last
 * one left behind. DrawTriangles also keeps the tally of calls and triangles.
 */
#include "engine/render/gl/Gl.h"

bool Gl::IsSoftware() {
    // Asked once and kept, so the first call needs a current context.
    static const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Gl::DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances, GLenum indexType) {
    // The driver wants an offset in bytes: index 6 is at byte 12 for shorts and at byte 24 for
    // ints.
    const size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, indexType, reinterpret_cast<const void*>(firstIndex * indexSize),
                            instances);
    ++statistics.drawCalls;
    // 36 indices in 10 instances count as 120 triangles.
    statistics.triangles += indexCount / 3 * instances;
}

void Gl::SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void Gl::BindTexture(GLuint texture, bool repeats) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Wrapping is stored in the texture itself, so the latest binding decides it.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Gl::SetDepth(Depth depth) {
    (depth == Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
    // Equal depths pass, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite || depth == Depth::Alone);
    const bool writesColors = depth != Depth::Alone;
    glColorMask(writesColors, writesColors, writesColors, writesColors);
}

void Gl::SetBlending(bool on) {
    (on ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gl::SetCulling(GLenum hiddenFaces) {
    if (hiddenFaces == GL_NONE) return glDisable(GL_CULL_FACE);
    glEnable(GL_CULL_FACE);
    glCullFace(hiddenFaces);
}

void Gl::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gl::ClearDepth() {
    // Clearing obeys the depth mask, which may be off after `Test`. The mask stays on afterwards.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
}
