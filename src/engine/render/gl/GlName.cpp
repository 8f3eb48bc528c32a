/*
 * Makes driver objects at once but deletes them late: a destructor only queues the name, and
 * DeleteAbandoned, which needs a current context, empties the queue.
 */
#include "engine/render/gl/GlName.h"

#include <epoxy/gl.h>
#include <vector>

namespace {

// Not destroyed at exit, so that owners with static lifetime can still add to it then.
[[clang::no_destroy]] std::vector<std::pair<GlName::Kind, GLuint>> abandoned;

}  // namespace

GlName::GlName(Kind kind) : kind_(kind) {
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    }
}

GlName::~GlName() {
    // Zero marks an owner that is empty or has been moved from.
    if (name_) abandoned.emplace_back(kind_, name_);
}

void GlName::DeleteAbandoned() {
    // The list is emptied before the loop, so no name is deleted twice.
    for (const auto& [kind, name] : std::exchange(abandoned, {})) {
        switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        }
    }
}
