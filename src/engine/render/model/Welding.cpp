#include "engine/render/model/Welding.h"

#include <bit>

namespace Modelling {

namespace {

uint8_t Byte(float share) { return Clamp01(share) * 255 + 0.5f; }

Mesh::Vertex Packed(const ShellPoint& point, const Face& face, std::span<const int> chain) {
    const auto& [color, slot, tone] = point.pigment;
    const int last = chain.size() - 1, link = std::clamp<int>(point.link, 0, last);
    const uint8_t share = link < last ? Byte(point.link - link) : 0;
    return {point.position,
            {glm::round(Normalized(point.normal) * 32767.0f), 0},
            {slot ? std::lround(127 + tone * 127) : Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
            {slot, Byte(face.gloss), Byte(face.glow), face.coat},
            point.uv,
            {chain[link], chain[share > 0 ? link + 1 : link], share, 0}};
}

bool IsSeeThrough(const Face& face) {
    return std::ranges::any_of(face.points, [](const ShellPoint& point) { return point.pigment.color.a < 1; });
}

/// Shapes need not mind which way their points run: the normals say which side is out.
bool RunsBackward(const Face& face) {
    const std::vector<ShellPoint>& points = face.points;
    Vec3 area(0), outward = points[0].normal + points[1].normal;
    for (size_t i = 2; i < points.size(); ++i) {
        area += glm::cross(points[i - 1].position - points[0].position, points[i].position - points[0].position);
        outward += points[i].normal;
    }
    return glm::dot(area, outward) < 0;
}

using VertexBytes = std::array<char, sizeof(Mesh::Vertex)>;

/// The vertices made so far, each found again by its bytes, in a table of their indices that is never more than half
/// full: a finely made model has tens of thousands of corners, and a table of nodes would hold several times their
/// bytes while it is being welded.
class Vertices {
public:
    explicit Vertices(size_t most) : slots_(std::bit_ceil(std::max<size_t>(most * 2, 2))) {}

    /// Of a vertex with the same bytes, which is added if there is none yet.
    uint32_t IndexOf(const Mesh::Vertex& vertex) {
        const auto bytes = std::bit_cast<VertexBytes>(vertex);
        const size_t mask = slots_.size() - 1;
        for (size_t slot = std::hash<std::string_view>()({bytes.data(), bytes.size()}) & mask;;
             slot = (slot + 1) & mask) {
            uint32_t& entry = slots_[slot];
            if (entry == 0) {
                all_.push_back(vertex);
                entry = all_.size();
                return entry - 1;
            }
            if (std::bit_cast<VertexBytes>(all_[entry - 1]) == bytes) return entry - 1;
        }
    }

    std::vector<Mesh::Vertex> Take() { return std::move(all_); }

private:
    std::vector<uint32_t> slots_;  ///< One more than a vertex's index, or 0 where there is none.
    std::vector<Mesh::Vertex> all_;
};

}  // namespace

Mesh Weld(const Shell& shell, const Rig& rig) {
    size_t points = 0, indexCount = 0;
    for (const Face& face : shell) {
        points += face.points.size();
        indexCount += std::max<size_t>(face.points.size(), 2) * 3 - 6;
    }
    Vertices vertices(points);
    std::vector<uint32_t> solid, seeThrough, corners;
    solid.reserve(indexCount);  // The see-through ones join them at the end.
    for (const Face& face : shell) {
        corners.clear();
        for (const ShellPoint& point : face.points)
            corners.push_back(vertices.IndexOf(Packed(point, face, rig.chains[face.chain])));
        if (RunsBackward(face)) std::reverse(corners.begin() + 1, corners.end());
        std::vector<uint32_t>& indices = IsSeeThrough(face) ? seeThrough : solid;
        for (size_t i = 2; i < corners.size(); ++i)
            indices.insert(indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
    const size_t solidCount = solid.size();
    solid.insert(solid.end(), seeThrough.begin(), seeThrough.end());
    return {vertices.Take(), std::move(solid), solidCount};
}

}  // namespace Modelling
