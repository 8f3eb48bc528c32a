/*
 * Reads the shape that a map describes and returns a function that draws it at a given tolerance.
 * Data is read and checked once, up front, and the function holds copies, so it can be called
 * again at other tolerances without the map. Polygons end up as anticlockwise corners with a
 * rounding in z, which go to Rounded or, when smooth, to SmoothCurve. Lines are drawn as a centre
 * line first and then widened by Stroke. When a map has several shape keys, the first one looked
 * for wins: oval, then line, then the polygons.
 */
#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Contour.h"

namespace Modelling {

namespace {

/// `profile` is one point or tooth: fractions of its turn, each with a radius. The first is centred at the top.
std::vector<Vec3> Radial(const Data& at, int count, std::initializer_list<Vec2> profile, float round) {
    if (count < 2) at.Fail("expected at least 2 points or teeth");
    std::vector<Vec3> corners;
    for (int i = 0; i < count; ++i) {
        for (const Vec2 point : profile) {
            // Angles grow with i and along the profile, so the corners run anticlockwise. A star
            // of 5 has its tips at 90, 162 and so on, with the first inner corner at 126 degrees.
            const float angle = kPi / 2 + 2 * kPi * (i + point.x) / count;
            corners.emplace_back(Vec2(std::cos(angle), std::sin(angle)) * point.y, round);
        }
    }
    return corners;
}

std::vector<Vec3> ReadPolygon(const Data& data, float round) {
    if (const Data* rect = data.Find("rect")) {
        const Vec2 half = ReadAs<Vec2>(*rect) / 2.0f;
        return {{-half, round}, {half.x, -half.y, round}, {half, round}, {-half.x, half.y, round}};
    }
    if (const Data* star = data.Find("star")) {
        const auto [points, outer, inner] = ReadAs<std::array<float, 3>>(*star);
        // The count arrives as a float and loses its fraction on the way in: 5.9 makes 5 points.
        return Radial(*star, points, {{0, outer}, {0.5f, inner}}, round);
    }
    if (const Data* gear = data.Find("gear")) {
        const auto [teeth, outer, inner] = ReadAs<std::array<float, 3>>(*gear);
        // A tooth's tip takes 34 hundredths of its turn and the valley 38; the flanks share the
        // rest. With 12 teeth, a turn is 30 degrees and a tip 10.2.
        return Radial(*gear, teeth, {{-0.17f, outer}, {0.17f, outer}, {0.31f, inner}, {0.69f, inner}}, round);
    }
    if (const Data* chevron = data.Find("chevron")) {
        const auto [width, height, thickness] = ReadAs<std::array<float, 3>>(*chevron);
        const float x = width / 2, y = height / 2;
        // The thickness is measured vertically. With a width of 4, a height of 3 and a thickness
        // of 1, the tip is at 1.5, the notch below it at 0.5, and the arms end between -0.5 and
        // -1.5.
        return {{0, y, round},  {-x, thickness - y, round}, {-x, -y, round}, {0, y - thickness, round},
                {x, -y, round}, {x, thickness - y, round}};
    }
    const Data* outline = data.Find("outline");
    // No corners tell ReadOutline that the map names no shape.
    if (!outline) return {};
    std::vector<Vec3> corners = ReadCorners(*outline, round);
    if (corners.size() < 3) outline->Fail("an outline needs at least 3 points");
    // Clockwise corners would turn the normals inward. Each keeps its rounding when reversed, as
    // that is part of the corner.
    if (Winding(corners) < 0) std::ranges::reverse(corners);
    return corners;
}

Contour SmoothContour(std::span<const Vec3> corners, bool closed, float tolerance) {
    std::vector<Vec4> points;
    // The rounding is left out: a smooth curve has no corners to round.
    for (const Vec3 corner : corners) points.emplace_back(Vec2(corner), 0, 0);
    Contour contour;
    for (const CurveSample& sample : SmoothCurve(points, closed, tolerance))
        contour.push_back({sample.value, Normalized(Vec2(sample.slope.y, -sample.slope.x))});
    return contour;
}

/// Out along one side of a line and back along the other, with round ends.
Contour Stroke(Contour line, float radius, float tolerance) {
    Contour contour;
    for (int side = 0; side < 2; ++side) {
        for (const auto& [position, normal] : line) contour.push_back({position + normal * radius, normal});
        // The cap starts at the normal on the right and makes half a turn anticlockwise to the
        // left side. For a line that ends along +x it goes from -90 to 90 degrees, bulging
        // forward.
        const float angle = std::atan2(line.back().normal.y, line.back().normal.x);
        std::ranges::copy(Arc(line.back().position, Vec2(radius), angle, angle + kPi, tolerance),
                          std::back_inserter(contour));
        // Walking the line backwards with its normals flipped makes the second pass the same as
        // the first, on the other side.
        std::ranges::reverse(line);
        for (ContourPoint& point : line) point.normal = -point.normal;
    }
    return contour;
}

}  // namespace

std::vector<Vec3> ReadCorners(const Data& data, float round) {
    std::vector<Vec3> corners;
    for (const Data& item : data.Items())
        corners.push_back(item.Items().size() == 3 ? ReadAs<Vec3>(item) : Vec3(ReadAs<Vec2>(item), round));
    if (corners.size() < 2) data.Fail("expected at least 2 points");
    return corners;
}

Outline ReadOutline(const Data& data, float leastRound) {
    if (const Data* oval = data.Find("oval"))
        return [radii = ReadAs<Vec2>(*oval)](float tolerance) { return Arc({0, 0}, radii, 0, 2 * kPi, tolerance); };

    if (const Data* line = data.Find("line")) {
        const float radius = data["width"].AsFloat() / 2;
        // Bends are rounded slightly wider than half the width, so that the inner side does not
        // fold over: a width of 0.2 gives 0.105, which leaves 0.005 inside where there is room.
        return [radius, corners = ReadCorners(*line, radius * 1.05f),
                smooth = ReadOr(data, "smooth", true)](float tolerance) {
            // AddCorner may make a corner sharp when its radius is below three quarters of the
            // tolerance. Limiting the tolerance to half the width keeps the default rounding above
            // that.
            return Stroke(smooth ? SmoothContour(corners, false, tolerance)
                                 : Rounded(corners, false, std::min(tolerance, radius)),
                          radius, tolerance);
        };
    }

    std::vector<Vec3> corners = ReadPolygon(data, ReadOr(data, "round", 0.0f));
    if (corners.empty()) return nullptr;
    // Raises corners with a smaller rounding of their own too. Ovals and lines have returned
    // before this and ignore it.
    for (Vec3& corner : corners) corner.z = std::max(corner.z, leastRound);
    return [corners, smooth = ReadOr(data, "smooth", false)](float tolerance) {
        return smooth ? SmoothContour(corners, true, tolerance) : Rounded(corners, true, tolerance);
    };
}

}  // namespace Modelling
