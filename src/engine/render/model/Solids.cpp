/*
 * Reads which shape a map describes and gives back a function that builds its surface at a wanted
 * tolerance. The data is read and checked up front, and the function keeps copies of the numbers.
 * Profiles are swept by Lathe, flat outlines by Extrude and paths by Tube. Those three lay out
 * points row by row for AddGrid, and AddLid closes the flat ends of the first two.
 */
#include "engine/render/model/Solids.h"

#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Contour.h"

namespace Modelling {

namespace {

constexpr float kTiny = 1e-5f;

/// Joins a grid of points, given row by row, with quadrilaterals. Where points coincide it makes triangles or nothing.
void AddGrid(Shell& shell, std::span<const ShellPoint> grid, size_t columns) {
    // With 2 columns and 6 points, i runs from 0 to 2 and skips 1, the end of a row; the quads are
    // 0 1 3 2 and 2 3 5 4.
    for (size_t i = 0; i + columns + 1 < grid.size(); ++i) {
        if (i % columns == columns - 1) continue;
        const std::array corners{&grid[i], &grid[i + 1], &grid[i + columns + 1], &grid[i + columns]};
        Face face;
        // A corner that coincides with the next is left out, so one collapsed edge, as at a pole,
        // leaves a triangle, and two leave too few points for a face.
        for (size_t corner = 0; corner < 4; ++corner)
            if (glm::distance(corners[corner]->position, corners[(corner + 1) % 4]->position) > kTiny)
                face.points.push_back(*corners[corner]);
        if (face.points.size() >= 3) shell.push_back(std::move(face));
    }
}

/// Fills a contour with flat faces.
void AddLid(Shell& shell, const Contour& contour, Vec3 normal, const std::function<Vec3(Vec2)>& place) {
    // Weld fans a face out from its first corner, so a piece has to be convex. Which way it runs
    // does not matter, as Weld turns it by its normals.
    for (const std::vector<Vec2>& piece : ConvexPieces(PositionsOf(contour))) {
        Face& face = shell.emplace_back();
        for (const Vec2 corner : piece) face.points.push_back({place(corner), normal});
    }
}

/// How a profile is swept about the y axis.
struct Sweep {
    int sides = 0;    ///< For flat sides; 0 for round.
    float arc = 360;  ///< Degrees, centred on +z.
};

Shell Lathe(const Contour& profile, Sweep sweep, float tolerance) {
    const float widest = std::ranges::max(profile, {}, [](const ContourPoint& p) { return p.position.x; }).position.x;
    const float arc = glm::radians(sweep.arc);
    const bool isWhole = sweep.arc >= 360;
    int segments = sweep.sides ? sweep.sides : SegmentsFor(widest, arc, tolerance);
    // An even count puts one step exactly on +z, opposite the seam: 7 becomes 8.
    if (isWhole && !sweep.sides) segments = std::max(6, segments + segments % 2);
    const auto turned = [&](Vec2 point, float step) {
        // On a whole turn the last step takes exactly the angle of step 0, since Weld joins only
        // vertices whose bytes are equal and a rounding error would leave a seam.
        const float angle = arc * ((isWhole && step == segments ? 0 : step) / segments - 0.5f);
        return Vec3(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    };

    Shell shell;
    for (int segment = 0; segment < segments; ++segment) {
        // Flat sides take both normals at the segment's middle, which keeps their edges hard.
        // Round ones take each at its own step, so that neighbouring strips agree.
        std::vector<ShellPoint> strip;
        for (const auto& [position, normal] : profile)
            for (const int step : {segment, segment + 1})
                strip.push_back({turned(position, step), turned(normal, sweep.sides ? segment + 0.5f : step)});
        AddGrid(shell, strip, 2);
    }
    // A partial sweep has two cut ends. The sign of the 1 points the normal backward at step 0 and
    // onward at the last step, so both lids face out.
    if (!isWhole)
        for (const int step : {0, segments})
            AddLid(shell, profile, glm::cross(kUp, turned({step ? 1 : -1, 0}, step)),
                   [&](Vec2 point) { return turned(point, step); });
    return shell;
}

/// Along z, centred, with its two rims rounded.
Shell Extrude(Contour outline, float depth, float bevel, float tolerance) {
    outline.push_back(outline.front());
    // In this profile x is how far the outline is grown, and y is the depth.
    const float half = depth / 2, inset = bevel < tolerance * 0.75f ? 0 : std::min(bevel, half);
    Contour profile{{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
    if (inset > 0) {
        // With a depth of 1 and an inset of 0.1, the rings go from x -0.1 at depth -0.5 to x 0 at
        // -0.4, then from x 0 at 0.4 to x -0.1 at 0.5. The gap between the arcs becomes the flat
        // side.
        profile = Arc({-inset, inset - half}, Vec2(inset), -kPi / 2, 0, tolerance);
        std::ranges::copy(Arc({-inset, half - inset}, Vec2(inset), 0, kPi / 2, tolerance), std::back_inserter(profile));
    }

    std::vector<ShellPoint> grid;
    for (const ContourPoint& ring : profile)
        for (const auto& [position, normal] : outline)
            grid.push_back(
                {{position + normal * ring.position.x, ring.position.y}, {normal * ring.normal.x, ring.normal.y}});
    Shell shell;
    AddGrid(shell, grid, outline.size());

    // The outermost rings are drawn in by the inset, so the lids must be too. This has to follow
    // the grid, which grows from the outline as given.
    for (ContourPoint& point : outline) point.position -= point.normal * inset;
    for (const float side : {-1.0f, 1.0f})
        AddLid(shell, outline, kForward * side, [&](Vec2 point) { return Vec3(point, half * side); });
    return shell;
}

/// Along a path of points with radii, with round ends unless it is closed.
Shell Tube(std::span<const Vec4> path, bool closed, int leastPerSpan, float tolerance) {
    const std::vector<CurveSample> samples = SmoothCurve(path, closed, tolerance, leastPerSpan);
    const float widest = std::ranges::max(path, {}, [](Vec4 point) { return point.w; }).w;
    const int sides = std::max(5, SegmentsFor(widest, 2 * kPi, tolerance));

    std::vector<ShellPoint> grid;
    // An up that is nearly parallel to the slope would leave the frame's roll undefined, so a
    // steep start uses forward.
    Quat frame = LookRotation(samples[0].slope, std::abs(Normalized(Vec3(samples[0].slope)).y) > 0.9f ? kForward : kUp);
    float run = 0;
    // In a ring's shape, x is outward and y is along the path.
    const auto addRing = [&](const CurveSample& sample, const ContourPoint& shape) {
        // The extra point closes the ring, and the modulo gives it exactly the first one's angle
        // so that Weld can join them.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * (side % sides) / sides;
            const auto turned = [&](Vec2 v) { return frame * Vec3(v.x * std::cos(angle), v.x * std::sin(angle), v.y); };
            // A link is a fractional place on the path. Weld turns 1.25 into chain entry 1 with a
            // share of 64 in 255 for entry 2, if the chain is that long.
            grid.push_back({.position = Vec3(sample.value) + turned(shape.position),
                            .normal = turned(shape.normal),
                            .run = run + shape.position.y,
                            .link = sample.place});
        }
    };
    const auto addEnd = [&](const CurveSample& sample, float from, float to) {
        if (closed) return;
        for (const ContourPoint& ring : Arc({0, 0}, Vec2(sample.value.w), from, to, tolerance)) addRing(sample, ring);
    };

    // The ends use whatever frame is current, so this one comes before the loop and the other
    // after it.
    addEnd(samples.front(), -kPi / 2, 0);
    for (const CurveSample* last = &samples[0]; const CurveSample& sample : samples) {
        run += glm::distance(Vec3(sample.value), Vec3(std::exchange(last, &sample)->value));
        // Turning the previous frame onto the new slope, rather than making a fresh one, keeps the
        // sides of neighbouring rings in line.
        frame = FromToRotation(frame * kForward, sample.slope) * frame;
        // Where the tube widens the normal leans back: a radius that grows as fast as the path
        // runs gives (0.71, -0.71).
        const Vec2 normal = Normalized(Vec2(glm::length(Vec3(sample.slope)), -sample.slope.w));
        addRing(sample, {{std::max(sample.value.w, 0.0f), 0}, normal});
    }
    addEnd(samples.back(), 0, kPi / 2);

    Shell shell;
    AddGrid(shell, grid, sides + 1);
    return shell;
}

template <class Size> Size ReadSize(const Data& data) {
    const Size size = ReadAs<Size>(data);
    if (glm::any(glm::lessThanEqual(size, Size(0)))) data.Fail("sizes must be above 0");
    return size;
}

/// Nothing is a bare box: an edge is rounded a little unless the data says how much.
float ReadRound(const Data& data, float thinnest) {
    // A thinnest measure of 0.5 gives 0.08, and one of 2 is held at 0.1. Half the thinnest is the
    // limit, as roundings from opposite edges meet there.
    return std::min(ReadOr(data, "round", std::min(thinnest * 0.16f, 0.1f)), thinnest / 2);
}

Outline ConeProfile(float bottom, float top, float height, float round) {
    std::vector<Vec3> corners{
        {0, -height / 2, 0}, {bottom, -height / 2, round}, {top, height / 2, round}, {0, height / 2, 0}};
    // An end of radius 0 would put two corners on one spot of the axis, so the outer one goes. The
    // top is erased first because erasing index 1 would move it.
    if (top == 0) corners.erase(corners.begin() + 2);
    if (bottom == 0) corners.erase(corners.begin() + 1);
    return [corners](float tolerance) { return Rounded(corners, false, tolerance); };
}

Contour SmoothProfile(std::span<const Vec3> corners, bool closed, float tolerance) {
    std::vector<Vec4> points;
    for (const Vec3 corner : corners) points.emplace_back(Vec2(corner), 0, 0);
    // Carrying the curve on through the axis makes it arrive level, so that the pole is round.
    const int count = points.size();
    // Needs at least 2 corners. The back point is added first, while the indices still match the
    // corners; afterwards 3 corners sit at places 1 to 3 of 5 points, and the samples outside
    // those places are dropped.
    if (!closed) {
        points.push_back(points[count - 2] * Vec4(-1, 1, 1, 1));
        points.insert(points.begin(), points[1] * Vec4(-1, 1, 1, 1));
    }
    Contour profile;
    for (const CurveSample& sample : SmoothCurve(points, closed, tolerance))
        if (closed || (sample.place >= 1 && sample.place <= count))
            profile.push_back({sample.value, Normalized(Vec2(sample.slope.y, -sample.slope.x))});
    return profile;
}

Outline ReadLatheProfile(const Data& data) {
    const bool closed = ReadOr(data, "closed", false), smooth = ReadOr(data, "smooth", false);
    std::vector<Vec3> corners = ReadCorners(data["lathe"], ReadOr(data, "round", 0.0f));
    // An open profile that stops short of the axis is closed with a level end: a first corner at
    // (0.5, -1) gets (0, -1) before it.
    if (!closed && corners.front().x > 0) corners.insert(corners.begin(), {0, corners.front().y, 0});
    if (!closed && corners.back().x > 0) corners.emplace_back(0, corners.back().y, 0);
    // SmoothProfile takes the normal on the right of the direction of travel, which is outward for
    // one direction only. The axis corners must be in before the winding is measured.
    if (Winding(corners) < 0) std::ranges::reverse(corners);
    return [=](float tolerance) {
        if (smooth) return SmoothProfile(corners, closed, tolerance);
        Contour profile = Rounded(corners, closed, tolerance);
        if (closed) profile.push_back(profile.front());
        return profile;
    };
}

Outline ReadProfile(const Data& data) {
    if (const Data* capsule = data.Find("capsule")) {
        const Vec2 size = ReadSize<Vec2>(*capsule);
        // The second size is the whole height: radius 0.5 and height 2 give a reach of 0.5. A
        // height below twice the radius gives 0, which is a sphere.
        return [radius = size.x, reach = std::max(size.y / 2 - size.x, 0.0f)](float tolerance) {
            Contour profile = Arc({0, -reach}, Vec2(radius), -kPi / 2, 0, tolerance);
            std::ranges::copy(Arc({0, reach}, Vec2(radius), 0, kPi / 2, tolerance), std::back_inserter(profile));
            return profile;
        };
    }
    if (const Data* cylinder = data.Find("cylinder")) {
        const Vec2 size = ReadSize<Vec2>(*cylinder);
        return ConeProfile(size.x, size.x, size.y, ReadRound(data, std::min(2 * size.x, size.y)));
    }
    if (const Data* cone = data.Find("cone")) {
        const auto [bottom, top, height] = ReadAs<std::array<float, 3>>(*cone);
        // Either end may come to a point, so one radius above 0 is enough.
        if (std::max(bottom, top) <= 0 || height <= 0) cone->Fail("sizes must be above 0");
        return ConeProfile(bottom, top, height, ReadRound(data, std::min(bottom + top, height)));
    }
    if (const Data* torus = data.Find("torus"))
        return [size = ReadSize<Vec2>(*torus)](float tolerance) {
            return Arc({size.x, 0}, Vec2(size.y), 0, 2 * kPi, tolerance);
        };
    return data.Find("lathe") ? ReadLatheProfile(data) : nullptr;
}

Solid ReadSphere(const Data& data, Sweep sweep) {
    return [radii = ReadSize<Vec3>(data), sweep](float tolerance) {
        // It is lathed at the wider radius and then squeezed: radii of 1, 2 and 0.5 give scales of
        // 1, 1 and 0.5. No scale exceeds 1, so the error does not grow.
        const float wide = std::max(radii.x, radii.z);
        Shell shell = Lathe(Arc({0, 0}, {wide, radii.y}, -kPi / 2, kPi / 2, tolerance), sweep, tolerance);
        Transform(shell, Compose(Vec3(0), kNoRotation, {radii.x / wide, 1, radii.z / wide}));
        return shell;
    };
}

Solid ReadBox(const Data& data) {
    const Vec3 size = ReadSize<Vec3>(data["box"]);
    const float round = ReadRound(data, std::min({size.x, size.y, size.z})), x = size.x / 2, y = size.y / 2;
    return [=](float tolerance) {
        const std::array<Vec3, 4> corners{{{-x, -y, round}, {x, -y, round}, {x, y, round}, {-x, y, round}}};
        return Extrude(Rounded(corners, true, tolerance), size.z, round, tolerance);
    };
}

Solid ReadExtrusion(const Data& data) {
    const float depth = data["extrude"].AsFloat();
    const float bevel = std::min(ReadOr(data, "bevel", std::min(depth * 0.2f, 0.04f)), depth / 2);
    const Outline outline = ReadOutline(data, bevel);
    if (!outline || depth <= 0) data.Fail("an extrusion needs a depth and an outline");
    return [=](float tolerance) { return Extrude(outline(tolerance), depth, bevel, tolerance); };
}

Solid ReadTube(const Data& data) {
    std::vector<Vec4> path;
    // The map's `radius` is looked up only for points that do not bring their own as a fourth
    // number.
    for (const Data& item : data["tube"].Items())
        path.push_back(item.Items().size() == 4 ? ReadAs<Vec4>(item)
                                                : Vec4(ReadAs<Vec3>(item), data["radius"].AsFloat()));
    if (path.size() < 2) data.Fail("a tube needs at least 2 points");

    const bool closed = ReadOr(data, "closed", false);
    if (ReadOr(data, "smooth", true))
        return
            [=, least = data.Find("bones") ? 4 : 1](float tolerance) { return Tube(path, closed, least, tolerance); };
    // Straight spans are separate tubes whose round ends fill the joints. Repeating the first
    // point, before the function copies the path, makes 3 points give 3 spans.
    if (closed) path.push_back(path.front());
    return [path](float tolerance) {
        Shell shell;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            std::ranges::move(Tube(std::span(path).subspan(i, 2), false, 1, tolerance), std::back_inserter(shell));
        return shell;
    };
}

}  // namespace

Solid ReadSolid(const Data& data) {
    const Sweep sweep{ReadOr(data, "sides", 0), ReadOr(data, "arc", 360.0f)};
    if (sweep.sides < 0 || sweep.arc <= 0) data.Fail("sides and arc must be above 0");
    if (const Outline profile = ReadProfile(data))
        return [=](float tolerance) { return Lathe(profile(tolerance), sweep, tolerance); };
    if (const Data* sphere = data.Find("sphere")) return ReadSphere(*sphere, sweep);
    if (data.Find("box")) return ReadBox(data);
    if (data.Find("extrude")) return ReadExtrusion(data);
    if (data.Find("tube")) return ReadTube(data);
    return nullptr;
}

}  // namespace Modelling
