// What the drawing code shares of OpenGL ES. Only source files of engine/render include this.
#pragma once

#include "engine/render/Rendering.h"
#include "engine/render/gl/GlName.h"

#include <epoxy/gl.h>
#include <span>

namespace Gl {

/// Counted by DrawTriangles.
inline Rendering::Statistics statistics;

/// Whether the processor stands in for a graphics chip.
bool IsSoftware();

/// From the bound array of indices, of GL_UNSIGNED_INT or GL_UNSIGNED_SHORT.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1, GLenum indexType = GL_UNSIGNED_INT);

/// Binds the buffer and replaces its contents.
template <class T> void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

/// Feeds an attribute from the bound buffer. Bytes are read as 0..1.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

/// Binds a texture to the first unit.
void BindTexture(GLuint texture, bool repeats);

/// `Alone` tests and writes depth and leaves the colours as they are; the others write colours too.
enum class Depth { Ignore, Test, TestAndWrite, Alone };
void SetDepth(Depth depth);
/// Blending is always of premultiplied colours.
void SetBlending(bool on);
/// GL_BACK, GL_FRONT or GL_NONE.
void SetCulling(GLenum hiddenFaces);

// These clear the whole framebuffer, whatever the viewport.
void ClearColor(Color color);
void ClearDepth();

}  // namespace Gl
