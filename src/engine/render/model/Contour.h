#pragma once

#include "core/Math.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

class Data;

namespace Modelling {

struct ContourPoint {
    Vec2 position;
    Vec2 normal;  ///< To the right of the way that the contour runs, which is outward when it runs anticlockwise.
};
/// A line in a plane. At a sharp corner it has two points with different normals.
using Contour = std::vector<ContourPoint>;
/// Draws a contour that strays no further than some metres from the true one.
using Outline = std::function<Contour(float tolerance)>;

/// How many straight pieces an arc needs.
int SegmentsFor(float radius, float radians, float tolerance);
/// Anticlockwise between two angles, in radians from +x, with both ends.
Contour Arc(Vec2 center, Vec2 radii, float from, float to, float tolerance);
/// Straight lines between corners, each an x, a y and the radius to round it by.
Contour Rounded(std::span<const Vec3> corners, bool closed, float tolerance);

/// A point of a smooth curve.
struct CurveSample {
    Vec4 value;
    Vec4 slope;
    float place;  ///< 1.5 is half-way from the second of the given points to the third.
};
/// A smooth curve through points of up to four numbers. A closed one comes back to its first point.
std::vector<CurveSample> SmoothCurve(std::span<const Vec4> points, bool closed, float tolerance, int leastPerSpan = 1);

/// Twice the area that some points enclose: positive when they run anticlockwise.
float Winding(std::span<const Vec3> corners);
/// The distinct positions of a closed contour.
std::vector<Vec2> PositionsOf(const Contour& contour);
/// Convex polygons that fill an anticlockwise one.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon);

/// A list of `[x, y]` or `[x, y, rounding]`.
std::vector<Vec3> ReadCorners(const Data& data, float round);
/// The closed, anticlockwise outline that one key of a map names, shaped by its `round`, `smooth` and `width`.
/// Null when the map names none.
Outline ReadOutline(const Data& data, float leastRound = 0);
inline constexpr std::string_view kOutlineKeys = "oval rect star gear chevron outline line round smooth width";

}  // namespace Modelling
