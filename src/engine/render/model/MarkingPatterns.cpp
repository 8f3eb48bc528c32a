/*
 * Paints stripes, bands, checks, wedges and fades by cutting the surface where the colour changes.
 * ReadCutter picks a Cutter, whose slices flip `isOdd` on the faces they part, and ReadPattern's
 * marking then paints the odd faces that pass its limits and sides. A fade goes its own way: it
 * cuts at its two ends and mixes colour at the vertices. Distances come from a Measure, which
 * reads a point's place at rest or its `run`.
 */
#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Contour.h"
#include "engine/render/model/Keys.h"
#include "engine/render/model/Marking.h"

namespace Modelling {

namespace {

/// Cuts a shell so that the faces to be painted are the odd ones.
using Cutter = std::function<void(Shell&, float tolerance)>;

Measure Along(Vec3 direction) {
    return [direction](const ShellPoint& point) { return glm::dot(point.rest, direction); };
}

Measure ReadMeasure(const Data& data, std::string_view key, Vec3 otherwise) {
    const Data* along = data.Find(key);
    if (!along) return Along(otherwise);
    // Made unit length so that widths along it stay in metres.
    if (along->IsList()) return Along(Normalized(ReadAs<Vec3>(*along)));
    if (along->AsText() == "length") return [](const ShellPoint& point) { return point.run; };
    if (along->AsText() == "radius")
        return [](const ShellPoint& point) { return std::hypot(point.rest.x, point.rest.z); };
    return Along(AxisVector(ReadAxis(*along)));
}

// CutStripes divides by the period and steps along by it, so zero would never get it to the end.
float ReadWidth(const Data& data) {
    if (data.AsFloat() <= 0) data.Fail("a width must be above 0");
    return data.AsFloat();
}

/// A stripe begins at `offset`.
void CutStripes(Shell& shell, const Measure& measure, float width, float gap, float offset) {
    const Vec2 range = RangeOf(shell, measure) - offset;
    const float period = width + gap;
    std::vector<float> edges;
    // Edges come in pairs, a stripe's start and its end, and begin at least a whole period early
    // so that the pairing holds. With width and gap 0.1, no offset and a surface from 0.05, the
    // first pair is -0.2 and -0.1.
    for (int i = std::floor(range.x / period) - 1; i * period <= range.y; ++i)
        edges.insert(edges.end(), {offset + i * period, offset + i * period + width});
    Slice(shell, measure, edges);
}

/// `twist` is in radians a metre.
void CutWedges(Shell& shell, int count, float twist, float tolerance) {
    // A twisted edge is curved, so the surface is first sliced finely along y to follow it. Those
    // slices flip `isOdd` as well, which is why it is cleared before the wedges are cut.
    if (twist != 0) {
        const Vec3 size = BoundsOf(shell).Extents() * 2.0f;
        SliceEvenly(shell, Along(kUp), 2 * SegmentsFor(size.x / 2, std::abs(twist) * size.y, tolerance));
        for (Face& face : shell) face.isOdd = false;
    }
    // Each plane through the axis flips one of its sides, so 4 planes make 8 sectors, of which
    // every second one is painted.
    for (int i = 0; i < count; ++i) {
        const Measure fromPlane = [&](const ShellPoint& point) {
            const float angle = kPi * i / count + twist * point.rest.y;
            return point.rest.x * std::cos(angle) - point.rest.z * std::sin(angle);
        };
        Slice(shell, fromPlane, std::array{0.0f});
    }
}

Cutter ReadCutter(const Data& data) {
    const Measure along = ReadMeasure(data, "along", data.Find("checks") ? kRight : kUp);
    const float offset = ReadOr(data, "offset", 0.0f);
    if (const Data* stripes = data.Find("stripes")) {
        const float width = ReadWidth(*stripes), gap = data.Find("gap") ? ReadWidth(data["gap"]) : width;
        return [=](Shell& shell, float) { CutStripes(shell, along, width, gap, offset); };
    }
    if (const Data* band = data.Find("band")) {
        std::vector<float> edges = ReadAs<std::vector<float>>(*band);
        // Once sorted, the edges pair up: 0.1, 0.2, 0.5 and 0.6 paint from 0.1 to 0.2 and from 0.5
        // to 0.6.
        std::ranges::sort(edges);
        return [=](Shell& shell, float) { Slice(shell, along, edges); };
    }
    if (const Data* checks = data.Find("checks")) {
        return [=, size = ReadWidth(*checks), across = ReadMeasure(data, "across", kUp)](Shell& shell, float) {
            // The second pass flips what the first one made odd, so a square in a stripe of both
            // directions is bare again.
            for (const Measure& measure : {along, across}) CutStripes(shell, measure, size, size, offset);
        };
    }
    if (const Data* wedges = data.Find("wedges")) {
        return [count = wedges->AsInt(), twist = glm::radians(ReadOr(data, "twist", 0.0f))](
                   Shell& shell, float tolerance) { CutWedges(shell, count, twist, tolerance); };
    }
    return nullptr;
}

Marking ReadFade(const Data& data, const Finish& finish) {
    AllowKeys(data, {"fade along color"});
    return [=, range = ReadAs<Vec2>(data["fade"]), along = ReadMeasure(data, "along", kUp)](Shell& shell, auto&) {
        // Colour runs between vertices, so without cuts at both ends the fade would spread over
        // the whole of a large face.
        Slice(shell, along, std::array{std::min(range.x, range.y), std::max(range.x, range.y)},
              std::abs(range.y - range.x) * 0.1f);
        // Uses the range as written, not sorted, so [1, 0] fades the other way. For [0.2, 0.6] a
        // point at 0.3 gets a quarter of the colour.
        for (Face& face : shell)
            for (ShellPoint& point : face.points)
                point.pigment = point.pigment.MixedWith(finish.pigment, InverseLerp(range.x, range.y, along(point)));
    };
}

}  // namespace

Marking ReadPattern(const Data& data, const Finish& finish) {
    if (data.Find("fade")) return ReadFade(data, finish);
    const Cutter cut = ReadCutter(data);
    // Null must be returned before AllowKeys, or a patch's keys would fail here and never reach
    // ReadPatch.
    if (!cut) return nullptr;
    AllowKeys(data, {"stripes band checks wedges along across gap offset twist within on color gloss glow"});

    std::vector<Vec3> sides;
    if (const Data* on = data.Find("on"))
        for (const Data& side : OneOrMany(*on)) sides.push_back(Side::Read(side).outward);

    return [=, within = ReadWithin(data), isLimited = data.Find("within") != nullptr](Shell& shell, auto& context) {
        if (isLimited)
            for (int axis = 0; axis < 3; ++axis)
                Slice(shell, Along(AxisVector(axis)), std::array{within.min[axis], within.max[axis]});
        // The cuts at the limits flip `isOdd` too, so it is cleared between them and the pattern.
        for (Face& face : shell) face.isOdd = false;
        cut(shell, context.tolerance);

        for (Face& face : shell) {
            // No face crosses a limit after the cuts above, so its center can speak for all of it.
            if (!face.isOdd || !within.Overlaps({face.RestCenter(), face.RestCenter()})) continue;
            // Within about 53 degrees of the side, so a slope of 45 degrees counts for both of its
            // neighbours.
            const auto faces = [&](Vec3 side) { return glm::dot(glm::normalize(face.RestNormal()), side) > 0.6f; };
            if (sides.empty() || std::ranges::any_of(sides, faces)) PaintOver(face, finish);
        }
    };
}

}  // namespace Modelling
