/*
 * Turns arcs, rounded corners and smooth curves into points close enough together for a tolerance,
 * and cuts polygons into convex pieces. Arc and Rounded take their number of pieces from
 * SegmentsFor, while SmoothCurve works out its own from how much each span bends. Normals lie to
 * the right of the way along the contour, so the direction of the corners decides which side is
 * outside. A sharp corner is doubled to hold two normals, and PositionsOf removes such doubles to
 * leave a plain polygon.
 */
#include "engine/render/model/Contour.h"

namespace Modelling {

namespace {

constexpr float kTiny = 1e-6f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

/// `room` is how far back from the corner the rounding may reach along either edge.
void AddCorner(Contour& contour, Vec3 corner, Vec2 in, Vec2 out, float room, float tolerance) {
    // The turn is positive to the left. A rounding starts its radius times this tangent before the
    // corner: for a right angle the tangent is 1, so a radius of 0.2 starts 0.2 away.
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out)), tangent = std::tan(std::abs(turn) / 2);
    // Shrinks the radius until the rounding fits into the room. A nearly straight corner gets
    // none, which also avoids dividing by almost nothing.
    const float radius = tangent > 1e-3f ? std::min(corner.z, room / tangent) : 0;
    // A rounding too small to matter at this tolerance becomes one position with the normals of
    // both edges.
    if (radius < tolerance * 0.75f && radius * tangent < tolerance * 2) {
        contour.insert(contour.end(), {{corner, RightOf(in)}, {corner, RightOf(out)}});
        return;
    }
    // In a right turn the centre lies on the other side. The negative radius puts it there, while
    // the normals still point to the right of the way.
    const float signedRadius = std::copysign(radius, turn);
    const Vec2 center = Vec2(corner) - in * (radius * tangent) - RightOf(in) * signedRadius;
    const int segments = SegmentsFor(radius, std::abs(turn), tolerance);
    for (int i = 0; i <= segments; ++i) {
        const float angle = turn * i / segments;
        const Vec2 normal = RightOf(in) * std::cos(angle) + in * std::sin(angle);
        contour.push_back({center + normal * signedRadius, normal});
    }
}

// The corner must turn left, and no other point may lie in the triangle or on its edge. Points are
// compared by value, so a duplicate of a corner does not count as another point.
bool IsEar(std::span<const Vec2> polygon, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(polygon, [&](Vec2 point) {
               return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                      Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
           });
}

}  // namespace

int SegmentsFor(float radius, float radians, float tolerance) {
    constexpr float kWidest = kPi / 1.9f, kNarrowest = kPi / 48;
    // A chord strays from its arc by about radius * step² / 8, solved here for the step. Radius 1
    // and tolerance 0.005 give 0.2 radians, so a quarter turn takes 8 pieces. The limits keep a
    // full circle between 4 and 96.
    const float step = std::clamp(std::sqrt(8 * tolerance / std::max(radius, kTiny)), kNarrowest, kWidest);
    // The 0.01 stops a rounding error from adding a piece when the division comes out even.
    return std::max(1, static_cast<int>(std::ceil(radians / step - 0.01f)));
}

Contour Arc(Vec2 center, Vec2 radii, float from, float to, float tolerance) {
    const int segments = SegmentsFor(std::max(radii.x, radii.y), to - from, tolerance);
    Contour contour;
    for (int i = 0; i <= segments; ++i) {
        const float angle = LerpUnclamped(from, to, static_cast<float>(i) / segments);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // On an ellipse the normal is not the direction from the centre: each part is divided by
        // its radius. Radii of 2 and 1 at 45 degrees give about (0.45, 0.89). The lower limit
        // guards against a radius of zero.
        contour.push_back({center + direction * radii, glm::normalize(direction / glm::max(radii, kTiny))});
    }
    return contour;
}

Contour Rounded(std::span<const Vec3> corners, bool closed, float tolerance) {
    const size_t count = corners.size();
    const auto isEnd = [&](size_t i) { return !closed && (i == 0 || i == count - 1); };
    Contour contour;
    for (size_t i = 0; i < count; ++i) {
        const size_t before = (i + count - 1) % count, after = (i + 1) % count;
        const Vec2 in = corners[i] - corners[before], out = corners[after] - corners[i];
        // An edge is shared between the roundings at its two ends.
        const auto room = [&](Vec2 edge, size_t other) {
            // Half an edge if the other end is rounded as well, else all of it, so two roundings
            // cannot overlap.
            return glm::length(edge) * (isEnd(other) || corners[other].z == 0 ? 1 : 0.5f);
        };
        if (isEnd(i))
            contour.push_back({corners[i], RightOf(Normalized(i == 0 ? out : in))});
        else
            AddCorner(contour, corners[i], Normalized(in), Normalized(out),
                      std::min(room(in, before), room(out, after)), tolerance);
    }
    return contour;
}

std::vector<CurveSample> SmoothCurve(std::span<const Vec4> points, bool closed, float tolerance, int leastPerSpan) {
    const int count = points.size(), spans = closed ? count : count - 1;
    // Wraps around, so -1 is the last point and `count` the first.
    const auto at = [&](int i) { return points[(i + count) % count]; };
    // Measured over the first three numbers; the fourth takes no part. The lower limit keeps
    // coinciding points from dividing by zero.
    const auto length = [&](int span) { return std::max(glm::distance(Vec3(at(span)), Vec3(at(span + 1))), kTiny); };
    const auto chord = [&](int span) { return (at(span + 1) - at(span)) / length(span); };
    // The slope of the parabola through a point and its neighbours, by length: three points make an even arch.
    const auto innerSlope = [&](int i) {
        // The shorter span weighs more: with lengths of 1 before and 3 after, the chord before
        // counts for three quarters.
        return glm::mix(chord(i), chord(i - 1), length(i) / (length(i - 1) + length(i)));
    };
    const auto slopeAt = [&](int i) {
        if (closed || (i > 0 && i < spans)) return innerSlope(i);
        // Two points have no inner one to take a slope from, so they make a straight line.
        // Otherwise an open end carries on the parabola of its neighbour.
        if (spans == 1) return chord(0);
        return i == 0 ? 2.0f * chord(0) - innerSlope(1) : 2.0f * chord(i - 1) - innerSlope(i - 1);
    };

    std::vector<CurveSample> samples;
    for (int span = 0; span < spans; ++span) {
        const Vec4 from = at(span), way = at(span + 1) - from;
        // From slopes per length to slopes per span, as t runs from 0 to 1.
        const Vec4 leaving = slopeAt(span) * length(span), arriving = slopeAt(span + 1) * length(span);
        const Vec4 square = 3.0f * way - 2.0f * leaving - arriving, cube = leaving + arriving - 2.0f * way;
        // The second derivative changes linearly along a cubic, so it is largest at one of the
        // ends.
        const float bending = std::max(glm::length(2.0f * square), glm::length(2.0f * square + 6.0f * cube));
        // With a bending of 8 and a tolerance of 0.01 this takes 10 steps. `leastPerSpan` must not
        // exceed 24, or the clamp has no valid range.
        const int steps = std::clamp<int>(std::ceil(std::sqrt(bending / (8 * tolerance))), leastPerSpan, 24);
        // Later spans skip their start, which the span before has already added. A closed curve
        // still ends on a repeat of its first point.
        for (int step = span == 0 ? 0 : 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            samples.push_back({from + t * (leaving + t * (square + t * cube)),
                               leaving + t * (2.0f * square + 3 * t * cube), span + t});
        }
    }
    return samples;
}

float Winding(std::span<const Vec3> corners) {
    float sum = 0;
    // A unit square that runs anticlockwise gives 2. The z of a corner, its rounding, is ignored.
    for (size_t i = 0; i < corners.size(); ++i) sum += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return sum;
}

std::vector<Vec2> PositionsOf(const Contour& contour) {
    std::vector<Vec2> positions;
    // Of a run of equal points only the last is kept, and the end is compared with the start.
    for (size_t i = 0; i < contour.size(); ++i)
        if (glm::distance(contour[i].position, contour[(i + 1) % contour.size()].position) > 10 * kTiny)
            positions.push_back(contour[i].position);
    return positions;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon) {
    const auto at = [&](size_t i) { return polygon[i % polygon.size()]; };
    const auto isConvex = [&] {
        // The cross product of unit vectors is the sine of the turn, so a right turn of up to
        // about 0.06 degrees passes as straight.
        for (size_t i = 0; i < polygon.size(); ++i)
            if (Cross(Normalized(at(i + 1) - at(i)), Normalized(at(i + 2) - at(i + 1))) < -1e-3f) return false;
        return true;
    };
    std::vector<std::vector<Vec2>> pieces;
    while (polygon.size() > 3 && !isConvex()) {
        // The ear with the shortest cut leaves the fewest slivers. An outline that crosses itself may have no ear.
        size_t best = 0;
        float shortest = INFINITY;
        for (size_t i = 0; i < polygon.size(); ++i)
            if (const float cut = glm::distance(at(i), at(i + 2));
                cut < shortest && IsEar(polygon, at(i), at(i + 1), at(i + 2)))
                best = i, shortest = cut;
        // Without an ear, `best` is still 0 and the second point is dropped without a piece. Each
        // round thus removes one point, and the loop ends.
        if (shortest < INFINITY) pieces.push_back({at(best), at(best + 1), at(best + 2)});
        polygon.erase(polygon.begin() + (best + 1) % polygon.size());
    }
    if (polygon.size() >= 3) pieces.push_back(std::move(polygon));
    return pieces;
}

}  // namespace Modelling
