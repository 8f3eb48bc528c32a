/*
 * Holds the operations on faces that the other modelling steps are built from: blending points,
 * clipping, slicing, measuring and moving. Slicing writes a measure into each point's `level`,
 * then SliceFace splits the face at one threshold after another through Face::Clipped. `level` is
 * scratch space that the next slicing overwrites.
 */
#include "engine/render/model/Shell.h"

namespace Modelling {

namespace {

// Keeps rounding in a measure from cutting off slivers beside a corner that lies on a threshold.
constexpr float kLeastSlack = 1e-5f;

/// The same point, to the bit, whichever way the edge is walked.
ShellPoint Crossing(const ShellPoint& a, const ShellPoint& b, float threshold) {
    if (a.level > b.level) return Crossing(b, a, threshold);
    ShellPoint crossing = a.Toward(b, (threshold - a.level) / (b.level - a.level));
    // Blending may miss the threshold by a rounding error, and Clipped compares levels exactly.
    crossing.level = threshold;
    return crossing;
}

void SliceFace(Face face, std::span<const float> thresholds, float slack, Shell& pieces) {
    for (const float threshold : thresholds) {
        bool hasBelow = false, hasAbove = false;
        for (ShellPoint& point : face.points) {
            // Only the level is snapped; the corner itself stays where it is.
            if (std::abs(point.level - threshold) <= slack) point.level = threshold;
            hasBelow |= point.level < threshold;
            hasAbove |= point.level > threshold;
        }
        // The thresholds ascend, so the face cannot reach a later one either.
        if (!hasAbove) break;
        if (hasBelow) {
            pieces.push_back(face.Clipped(threshold, false));
            face = face.Clipped(threshold, true);
        }
        // A face from 0.5 to 2.5 cut at 1, 2 and 3 leaves three pieces, of which only the middle
        // one is flipped. A face wholly above a threshold is flipped without being cut.
        face.isOdd = !face.isOdd;
    }
    pieces.push_back(std::move(face));
}

}  // namespace

ShellPoint ShellPoint::Toward(const ShellPoint& other, float share) const {
    const auto mix = [&](auto member) { return LerpUnclamped(this->*member, other.*member, share); };
    // The values must follow the order in which ShellPoint declares its members.
    return {mix(&ShellPoint::position),
            mix(&ShellPoint::normal),
            mix(&ShellPoint::rest),
            mix(&ShellPoint::uv),
            pigment.MixedWith(other.pigment, share),
            mix(&ShellPoint::run),
            mix(&ShellPoint::link),
            mix(&ShellPoint::level)};
}

void Face::Apply(const Finish& finish) {
    gloss = finish.gloss;
    glow = finish.glow;
    for (ShellPoint& point : points) point.pigment = finish.pigment;
}

Vec3 Face::RestCenter() const {
    Vec3 sum(0);
    for (const ShellPoint& point : points) sum += point.rest;
    return sum / static_cast<float>(points.size());
}

Bounds Face::RestBounds() const {
    Bounds bounds;
    for (const ShellPoint& point : points) bounds.Add(point.rest);
    return bounds;
}

Vec3 Face::RestNormal() const {
    Vec3 normal(0), outward = points[0].normal + points[1].normal;
    for (size_t i = 2; i < points.size(); ++i) {
        normal += glm::cross(points[i - 1].rest - points[0].rest, points[i].rest - points[0].rest);
        outward += points[i].normal;
    }
    // Mirroring reverses the order of the corners, so the sign comes from their normals instead.
    return glm::dot(normal, outward) < 0 ? -normal : normal;
}

Face Face::Clipped(float threshold, bool keepAbove) const {
    Face kept{{}, gloss, glow, coat, chain, isOdd};
    // A cut through a convex polygon adds two corners and removes at least one.
    kept.points.reserve(points.size() + 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const ShellPoint &point = points[i], &next = points[(i + 1) % points.size()];
        // A corner exactly on the threshold belongs to both halves.
        if (keepAbove ? point.level >= threshold : point.level <= threshold) kept.points.push_back(point);
        if ((point.level < threshold && next.level > threshold) || (point.level > threshold && next.level < threshold))
            kept.points.push_back(Crossing(point, next, threshold));
    }
    // What only touches the threshold at a corner or along an edge has no area.
    if (kept.points.size() < 3) kept.points.clear();
    return kept;
}

Bounds BoundsOf(const Shell& shell) {
    Bounds bounds;
    for (const Face& face : shell)
        for (const ShellPoint& point : face.points) bounds.Add(point.position);
    return bounds;
}

Vec2 RangeOf(const Shell& shell, const Measure& measure) {
    Bounds range;
    // Bounds serves as a running minimum and maximum, with the value repeated on all three axes.
    for (const Face& face : shell)
        for (const ShellPoint& point : face.points) range.Add(Vec3(measure(point)));
    return range.IsEmpty() ? Vec2(0) : Vec2(range.min.x, range.max.x);
}

void Slice(Shell& shell, const Measure& measure, std::span<const float> thresholds, float slack) {
    Shell pieces;
    pieces.reserve(shell.size());
    for (Face& face : shell) {
        for (ShellPoint& point : face.points) point.level = measure(point);
        SliceFace(std::move(face), thresholds, std::max(slack, kLeastSlack), pieces);
    }
    shell = std::move(pieces);
}

void SliceEvenly(Shell& shell, const Measure& measure, int slices) {
    const Vec2 range = RangeOf(shell, measure);
    const float step = (range.y - range.x) / std::max(slices, 1);
    std::vector<float> thresholds;
    for (int i = 1; i < slices; ++i) thresholds.push_back(range.x + i * step);
    // The slack stays under half a step, so no corner is within reach of two thresholds. With
    // steps of 1, a corner at 1.3 counts as lying on 1.
    Slice(shell, measure, thresholds, step * 0.4f);
}

void Transform(Shell& shell, const Mat4& matrix) {
    if (matrix == Mat4(1)) return;
    // The inverse transpose keeps normals at right angles to the surface under uneven scales. The
    // matrix must be invertible. `rest` is not moved.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Face& face : shell) {
        for (ShellPoint& point : face.points) {
            point.position = matrix * Vec4(point.position, 1);
            point.normal = glm::normalize(forNormals * point.normal);
        }
    }
}

void LiftPatches(Shell& shell, float metres) {
    for (Face& face : shell)
        for (ShellPoint& point : face.points) point.position += point.normal * (metres * face.coat);
}

}  // namespace Modelling
