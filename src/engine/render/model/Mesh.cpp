/*
 * Keeps a mesh in main memory until it is first drawn, then moves it to the GPU and lets the copy
 * go. The indices of solid triangles come before the see-through ones, so either part, or both, is
 * one run of the same buffer. Draw refills one instance buffer that the meshes share.
 */
#include "engine/render/model/Mesh.h"

#include "engine/render/gl/Gl.h"

#include <string_view>

namespace {

// Locations 6 to 10 advance by instance and must match the ones set in Upload; the end is one past
// the last.
constexpr GLuint kFirstInstanceAttribute = 6, kEndOfAttributes = 11;

GLuint InstanceBuffer() {
    // Made on first use, when there is a GL context, and not destroyed at exit, when there may be
    // none.
    [[clang::no_destroy]] static const GlName buffer(GlName::Kind::Buffer);
    return buffer;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, size_t solidIndexCount)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), indexCount_(indices_.size()),
      solidIndexCount_(solidIndexCount) {
    const auto digest = [](const auto& items) {
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0])});
    };
    // The factors keep equal digests from cancelling out.
    digest_ = digest(vertices_) ^ (digest(indices_) * 31) ^ (solidIndexCount_ * 131);
    const auto litAlike = [](const Vertex& a, const Vertex& b) {
        return a.normal == b.normal && a.color == b.color && a.finish == b.finish;
    };
    // Flat means that the corners of each solid triangle are lit alike. Adding 2 to `i` avoids a
    // subtraction that would wrap around when there are no indices.
    for (size_t i = 0; i + 2 < solidIndexCount_ && isFlat_; i += 3) {
        const Vertex& corner = vertices_[indices_[i]];
        isFlat_ = litAlike(corner, vertices_[indices_[i + 1]]) && litAlike(corner, vertices_[indices_[i + 2]]);
    }
}

void Mesh::Draw(Part part, const std::vector<Instance>& instances) {
    // With 900 indices, 600 of them solid, see-through is 600 to 900, solid is 0 to 600, and
    // otherwise all are drawn.
    const size_t first = part == Part::SeeThrough ? solidIndexCount_ : 0;
    const size_t end = part == Part::Solid ? solidIndexCount_ : indexCount_;
    if (first == end) return;
    if (!layout_) Upload();
    glBindVertexArray(layout_);
    Gl::Fill(GL_ARRAY_BUFFER, InstanceBuffer(), instances, GL_STREAM_DRAW);
    Gl::DrawTriangles(first, end - first, instances.size(), hasShortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT);
}

void Mesh::Upload() {
    layout_ = GlName(GlName::Kind::VertexArray);
    vertexBuffer_ = GlName(GlName::Kind::Buffer);
    indexBuffer_ = GlName(GlName::Kind::Buffer);
    // Must be bound first, because a vertex array remembers the index buffer and the attributes
    // set while it is bound.
    glBindVertexArray(layout_);
    // 65536 vertices still fit, as their last index is 65535.
    hasShortIndices_ = vertices_.size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
    if (hasShortIndices_)
        Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, std::vector<uint16_t>(indices_.begin(), indices_.end()),
                 GL_STATIC_DRAW);
    else
        Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_, GL_STATIC_DRAW);
    indices_ = {};
    Gl::Fill(GL_ARRAY_BUFFER, vertexBuffer_, std::exchange(vertices_, {}), GL_STATIC_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 3, GL_SHORT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
    Gl::SetAttribute(4, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(5, 3, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, skin));

    // An attribute takes its data from the buffer bound when it is set, so this must come after
    // the vertex attributes and before the instance ones.
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer());
    // An Instance must begin with three rows of four floats, at bytes 0, 16 and 32.
    for (int row = 0; row < 3; ++row) Gl::SetAttribute(6 + row, 4, GL_FLOAT, sizeof(Instance), row * sizeof(Vec4));
    Gl::SetAttribute(9, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, tint));
    Gl::SetAttribute(10, 2, GL_FLOAT, sizeof(Instance), offsetof(Instance, flash));
    for (GLuint location = kFirstInstanceAttribute; location < kEndOfAttributes; ++location)
        glVertexAttribDivisor(location, 1);
}
