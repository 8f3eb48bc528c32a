#include "engine/render/model/Welding.h"

#include <unordered_map>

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

struct HashBytes {
    size_t operator()(const VertexBytes& bytes) const {
        return std::hash<std::string_view>()({bytes.data(), bytes.size()});
    }
};

}  // namespace

Mesh Weld(const Shell& shell, const Rig& rig) {
    std::vector<Mesh::Vertex> vertices;
    std::unordered_map<VertexBytes, uint32_t, HashBytes> known(shell.size() * 2);
    std::vector<uint32_t> solid, seeThrough, corners;
    for (const Face& face : shell) {
        corners.clear();
        for (const ShellPoint& point : face.points) {
            const Mesh::Vertex vertex = Packed(point, face, rig.chains[face.chain]);
            const auto [entry, isNew] = known.try_emplace(std::bit_cast<VertexBytes>(vertex), vertices.size());
            if (isNew) vertices.push_back(vertex);
            corners.push_back(entry->second);
        }
        if (RunsBackward(face)) std::reverse(corners.begin() + 1, corners.end());
        std::vector<uint32_t>& indices = IsSeeThrough(face) ? seeThrough : solid;
        for (size_t i = 2; i < corners.size(); ++i)
            indices.insert(indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
    const size_t solidCount = solid.size();
    solid.insert(solid.end(), seeThrough.begin(), seeThrough.end());
    return {std::move(vertices), std::move(solid), solidCount};
}

}  // namespace Modelling
