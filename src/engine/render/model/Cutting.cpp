#include "engine/render/model/Cutting.h"

namespace Modelling {

namespace {

/// Metres between two ends that are really one point.
constexpr float kJoin = 2e-4f;

/// The edges that a cut left in the bare faces, each as a face of two points.
Shell OpenEdges(const Shell& shell) {
    Shell edges;
    for (const Face& face : shell) {
        for (size_t i = 0; face.coat == 0 && i < face.points.size(); ++i) {
            const ShellPoint &from = face.points[i], &to = face.points[(i + 1) % face.points.size()];
            if (from.level == 0 && to.level == 0 && glm::distance(from.position, to.position) > kJoin / 2)
                edges.push_back({{from, to}, face.gloss, face.glow, 0, face.chain});
        }
    }
    return edges;
}

/// Moves an edge that carries on from a rim's last point onto the rim. False when none does.
bool Extend(Face& rim, Shell& edges) {
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        for (const int end : {0, 1}) {
            if (glm::distance(edge->points[end].position, rim.points.back().position) > kJoin) continue;
            rim.points.push_back(edge->points[1 - end]);
            edges.erase(edge);
            return true;
        }
    }
    return false;
}

/// Each runs once around an opening, and ends where it began.
Shell Rims(Shell edges) {
    Shell rims;
    while (!edges.empty()) {
        Face& rim = rims.emplace_back(std::move(edges.back()));
        edges.pop_back();
        while (Extend(rim, edges)) {
        }
    }
    return rims;
}

ShellPoint MiddleOf(const Face& rim) {
    ShellPoint middle = rim.points[0];
    float length = 0;
    for (size_t i = 1; i < rim.points.size(); ++i) {
        const float step = glm::distance(rim.points[i - 1].position, rim.points[i].position);
        length += step;
        middle = middle.Toward(rim.points[i - 1].Toward(rim.points[i], 0.5f), step / length);
    }
    return middle;
}

/// A circuit of a lid.
struct Course {
    float inset;  ///< 0 at the rim and 1 in the middle.
    float rise;   ///< Metres.
    float tilt;   ///< Of its normals, toward the rim.
};

/// The part of a lid between two courses, in the finish of the rim unless it has its own.
void AddBand(Shell& shell, const Face& rim, Vec3 outward, Course outer, Course inner, std::optional<Finish> finish) {
    const ShellPoint middle = MiddleOf(rim);
    const auto on = [&](const Course& course, const ShellPoint& edge) {
        ShellPoint point = edge.Toward(middle, course.inset);
        point.position += outward * course.rise;
        point.normal = glm::normalize(outward + Normalized(edge.position - middle.position) * course.tilt);
        point.pigment = edge.pigment;
        return point;
    };
    for (size_t i = 1; i < rim.points.size(); ++i) {
        const ShellPoint &from = rim.points[i - 1], &to = rim.points[i];
        Face face{{on(outer, from), on(outer, to), on(inner, to)}, rim.gloss, rim.glow, 0, rim.chain};
        if (inner.inset < 1) face.points.push_back(on(inner, from));
        if (finish) face.Apply(*finish);
        shell.push_back(std::move(face));
    }
}

/// Skin, then flesh, then a glossy core that bulges out.
void AddFilledLid(Shell& shell, const Face& rim, Vec3 outward, const Model::Filling& filling) {
    constexpr Course kRim{0, 0, 0}, kFlesh{0.09f, 0.012f, 0}, kCore{0.3f, 0.012f, 0.9f}, kSwell{0.5f, 0.06f, 0.35f};
    const Finish flesh{{filling.flesh}, 0}, core{{filling.core}, 1};
    AddBand(shell, rim, outward, kRim, kFlesh, {});
    AddBand(shell, rim, outward, kFlesh, {kCore.inset, kCore.rise, 0}, flesh);
    AddBand(shell, rim, outward, kCore, kSwell, core);
    AddBand(shell, rim, outward, kSwell, {1, 0.085f, 0}, core);
}

}  // namespace

void Cut(Shell& shell, Vec3 toward, float distance, const std::optional<Model::Filling>& filling) {
    for (Face& face : shell) {
        for (ShellPoint& point : face.points) point.level = glm::dot(point.position, toward) - distance;
        face = face.Clipped(0, true);
    }
    std::erase_if(shell, [](const Face& face) { return face.points.empty(); });

    const Shell rims = Rims(OpenEdges(shell));
    const auto largest =
        std::ranges::max_element(rims, {}, [](const Face& rim) { return glm::length(BoundsOf({rim}).Extents()); });
    for (const Face& rim : rims) {
        if (filling && &rim == &*largest)
            AddFilledLid(shell, rim, -toward, *filling);
        else
            AddBand(shell, rim, -toward, {0, 0, 0}, {1, 0, 0}, {});
    }
}

}  // namespace Modelling
