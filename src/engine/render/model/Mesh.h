#pragma once

#include "core/Math.h"
#include "engine/render/gl/GlName.h"

#include <span>
#include <vector>

/// The triangles of a model at one level of detail. They move to the driver when they are first drawn.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        glm::i16vec4 normal;
        glm::u8vec4 color;   ///< With a palette slot, red is the tone: 127 leaves the slot's colour as it is.
        glm::u8vec4 finish;  ///< Palette slot, gloss, glow, and the coat of paint that it belongs to.
        Vec3 uv;             ///< The third is 1 where the texture shows.
        glm::u8vec4 skin;    ///< Two places in a pose, and the second one's share.

        Vec3 Posed(std::span<const Mat4> pose) const {
            const Vec4 point(position, 1);
            return glm::mix(pose[skin.x] * point, pose[skin.y] * point, skin.z / 255.0f);
        }
    };
    struct Instance {
        glm::mat3x4 toWorldRows;
        Vec4 tint;
        float flash, glow;
    };
    enum class Part { Solid, SeeThrough, Whole };

    /// The indices of solid triangles come first.
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, size_t solidIndexCount);

    int TriangleCount() const { return indexCount_ / 3; }
    /// Whether each solid triangle has one normal and one paint at its three corners, so that it is lit alike all over.
    bool IsFlat() const { return isFlat_; }
    /// Of its vertices and triangles; equal meshes have equal digests.
    size_t Digest() const { return digest_; }
    /// Empty once it has been drawn.
    const std::vector<Vertex>& Vertices() const { return vertices_; }

    void Draw(Part part, const std::vector<Instance>& instances);

private:
    void Upload();

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t indexCount_, solidIndexCount_, digest_;
    bool isFlat_ = true;
    bool hasShortIndices_ = false;  ///< In the driver: two bytes an index, where they reach every vertex.
    GlName layout_, vertexBuffer_, indexBuffer_;
};
