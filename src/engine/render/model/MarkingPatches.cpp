/*
 * Lays outlines on a surface as thin extra faces. A Stamp says where an outline is cast from:
 * ReadStamps places them by hand, and Scatter strews them for spots. Covered then clips the bare
 * faces to the outline, and Lay paints the bits, gives them a coat above what they overlap and
 * adds them to the shell. The work is done in `rest` coordinates, which Deformation leaves alone,
 * so an outline follows a part that is bent.
 */
#include "core/Random.h"
#include "core/Rect.h"
#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Contour.h"
#include "engine/render/model/Keys.h"
#include "engine/render/model/Marking.h"

namespace Modelling {

namespace {

/// Enough to keep a patch above a shape that is bent by its bones.
constexpr float kLiftWhenSkinned = 0.0008f;
/// Coarse triangles stray further as they bend, so their patches get up to this much more.
constexpr float kMostSlack = 0.006f;

/// Where an outline is cast onto a surface from.
struct Stamp {
    Vec3 origin;
    Side side;
    float reach = 1e9f;  ///< How far before and behind the origin it takes.

    // Shorter u and v make the outline larger. ReadSpots divides them by the size, so with a size
    // of 0.1 a point 0.05 away lands at 0.5.
    Vec2 Flatten(Vec3 point) const { return {glm::dot(point - origin, side.u), glm::dot(point - origin, side.v)}; }
};

Rect RectAround(std::span<const Vec2> points) {
    Rect rect{points[0], points[0]};
    for (const Vec2 point : points) rect = rect.Union({point, point});
    return rect;
}

// Cuts by one edge after another, which works only if the piece is convex and runs
// counterclockwise: an edge (1, 0) has its inside toward (0, 1). `inward` is not of unit length,
// so a level here has a meaningful sign but is not in metres.
Face ClippedTo(Face face, std::span<const Vec2> piece, const Stamp& stamp) {
    for (size_t i = 0; i < piece.size() && !face.points.empty(); ++i) {
        const Vec2 edge = piece[(i + 1) % piece.size()] - piece[i], inward(-edge.y, edge.x);
        bool isCut = false;
        for (ShellPoint& point : face.points)
            isCut |= (point.level = glm::dot(stamp.Flatten(point.rest) - piece[i], inward)) < 0;
        if (isCut) face = face.Clipped(0, true);
    }
    return face;
}

/// The bits of the bare surface that an outline covers. They lie exactly on the triangles that it will be drawn as.
Shell Covered(const Shell& shell, const Contour& outline, const Stamp& stamp, const Bounds& within) {
    const std::vector<Vec2> polygon = PositionsOf(outline);
    // RectAround reads the first point, so an empty outline must not get that far.
    if (polygon.size() < 3) return {};
    const std::vector<std::vector<Vec2>> pieces = ConvexPieces(polygon);
    const Rect whole = RectAround(polygon);

    Shell covered;
    for (const Face& face : shell) {
        if (face.coat > 0) continue;
        // Its x and y are in the outline's plane, and its z is the depth that `reach` limits.
        Bounds seen;
        for (const ShellPoint& point : face.points)
            seen.Add(Vec3(stamp.Flatten(point.rest), glm::dot(point.rest - stamp.origin, stamp.side.outward)));
        // The last test drops faces that point away or are nearly edge-on, beyond about 87
        // degrees; without it an outline would also mark the far side. `within` chooses whole
        // faces by their boxes and cuts nothing.
        if (!seen.Overlaps({{whole.min, -stamp.reach}, {whole.max, stamp.reach}}) ||
            !within.Overlaps(face.RestBounds()) ||
            glm::dot(glm::normalize(face.RestNormal()), stamp.side.outward) < 0.05f)
            continue;
        // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4.
        for (size_t i = 2; i < face.points.size(); ++i) {
            Face triangle = face;
            triangle.points = {face.points[0], face.points[i - 1], face.points[i]};
            for (const std::vector<Vec2>& piece : pieces)
                if (RectAround(piece).Overlaps({seen.min, seen.max}))
                    if (Face bit = ClippedTo(triangle, piece, stamp); !bit.points.empty())
                        covered.push_back(std::move(bit));
        }
    }
    return covered;
}

// The coat ends up one above the highest that the patch overlaps, judged by bounding boxes: over
// coats 1 and 2 it becomes 3.
void Lay(Shell& shell, Shell patch, const Finish& finish, float tolerance) {
    Bounds bounds;
    for (const Face& face : patch) bounds.Add(face.RestBounds());
    int coat = 1;
    for (const Face& face : shell)
        if (face.coat >= coat && face.RestBounds().Overlaps(bounds)) coat = face.coat + 1;

    for (Face& face : patch) {
        face.coat = coat;
        PaintOver(face, finish);
    }
    // The slack is shared out by coat: with a tolerance of 0.002, coat 1 is lifted by 0.0028 and
    // coat 2 by 0.0018. The first face's chain decides for the whole patch.
    if (!patch.empty() && patch[0].chain != 0)
        LiftPatches(patch, kLiftWhenSkinned + std::min(tolerance, kMostSlack) / coat);
    std::ranges::move(patch, std::back_inserter(shell));
}

// Without `on` the outline goes on the front. Each side gets `count` times `ring` stamps, and
// twice that with `mirror`.
std::vector<Stamp> ReadStamps(const Data& data) {
    std::vector<Side> sides{{kForward, kRight, kUp}};
    if (const Data* on = data.Find("on")) {
        sides.clear();
        for (const Data& side : OneOrMany(*on)) sides.push_back(Side::Read(side));
    }
    int count = 1;
    Vec2 step(0);
    if (const Data* repeat = data.Find("repeat")) {
        AllowKeys(*repeat, {"count step"});
        count = (*repeat)["count"].AsInt();
        step = ReadAs<Vec2>((*repeat)["step"]);
    }
    const Vec2 at = ReadOr(data, "at", Vec2(0));
    const float turn = glm::radians(ReadOr(data, "turn", 0.0f)), yaw = ReadOr(data, "yaw", 0.0f);
    const int ring = ReadOr(data, "ring", 1);
    const bool mirror = ReadOr(data, "mirror", false);

    std::vector<Stamp> stamps;
    const auto add = [&](const Side& side, Vec2 center, const glm::mat3& moved) {
        // Only the outline turns. Its center is still measured along the side's own u and v, so
        // `at` and `step` mean the same at any turn.
        const Vec3 u = side.u * std::cos(turn) + side.v * std::sin(turn);
        const Vec3 v = side.v * std::cos(turn) - side.u * std::sin(turn);
        // The origin has no depth of its own, which does no harm as `reach` keeps its huge default
        // here.
        stamps.push_back(
            {moved * (side.u * center.x + side.v * center.y), {moved * side.outward, moved * u, moved * v}});
    };
    for (const Side& side : sides) {
        for (int i = 0; i < count * ring; ++i) {
            // `i / count` is the place in the ring and `i % count` the repeat. With a count of 3
            // and a ring of 2, i = 4 is the second repeat, turned by another 180 degrees.
            const glm::mat3 turned = glm::mat3_cast(AngleAxis(yaw + 360.0f * (i / count) / ring, kUp));
            const Vec2 center = at + step * static_cast<float>(i % count);
            add(side, center, turned);
            // Reflects through the plane across u at the model's origin, after the yaw. The
            // outline's own points keep their order, so ClippedTo still finds its inside.
            if (mirror) add(side, center, (glm::mat3(1) - 2.0f * glm::outerProduct(side.u, side.u)) * turned);
        }
    }
    return stamps;
}

/// Places on a surface, evenly by area, and no nearer to each other than `apart`. Their u is about level.
std::vector<Stamp> Scatter(const Shell& surface, int count, float apart, const Bounds& within, Vec3 facing,
                           RandomStream& random) {
    // Running sums make large faces likelier: areas in the ratio 1 to 3 give 1 and 4, and a draw
    // of 0.5 looks up 2 and finds the second face.
    std::vector<float> areaUpTo;
    for (float sum = 0; const Face& face : surface) areaUpTo.push_back(sum += glm::length(face.RestNormal()));

    std::vector<Stamp> stamps;
    // The limit on tries ends the search when there is no room left, so fewer than `count` may
    // come back.
    for (int tries = 0; tries < count * 200 && std::ssize(stamps) < count && !surface.empty(); ++tries) {
        const Face& face =
            surface[std::ranges::lower_bound(areaUpTo, random.Value() * areaUpTo.back()) - areaUpTo.begin()];
        const int corners = face.points.size(), second = random.Range(2, corners);
        const ShellPoint edge = face.points[second - 1].Toward(face.points[second], random.Value());
        // Without the square root, places would crowd toward the first corner.
        const ShellPoint point = face.points[0].Toward(edge, std::sqrt(random.Value()));
        const auto isNear = [&](const Stamp& other) { return glm::distance(other.origin, point.rest) < apart; };
        if (!within.Overlaps({point.rest, point.rest}) || std::ranges::any_of(stamps, isNear)) continue;
        if (facing != Vec3(0) && glm::dot(point.normal, facing) < 0.6f) continue;

        // A normal that is almost vertical cannot take up as its second direction, so forward
        // stands in.
        const Quat frame = LookRotation(point.normal, std::abs(point.normal.y) > 0.95f ? kForward : kUp);
        // With `apart` as its reach, a spot does not show on surfaces further before or behind it.
        stamps.push_back({point.rest, {frame * kForward, frame * kRight, frame * kUp}, apart});
    }
    return stamps;
}

Marking ReadSpots(const Data& data, const Finish& finish) {
    AllowKeys(data, {"spots size stretch jumble seed within on color gloss glow", kOutlineKeys});
    const int count = data["spots"].AsInt(), seed = ReadOr(data, "seed", 1);
    const Vec2 sizes = ReadAs<Vec2>(data["size"]);
    const float stretch = ReadOr(data, "stretch", 1.0f), jumble = ReadOr(data, "jumble", 15.0f);
    const Vec3 facing = data.Find("on") ? Side::Read(data["on"]).outward : Vec3(0);
    // The limits apply to where spots are centred. Covered gets `everywhere`, so a spot near a
    // limit is not held back by it.
    const Bounds within = ReadWithin(data), everywhere = ReadWithin({});
    Outline outline = ReadOutline(data);
    if (!outline) outline = [](float tolerance) { return Arc({0, 0}, {1, 1}, 0, 2 * kPi, tolerance); };

    return [=](Shell& shell, const MarkingContext& context) {
        // A new stream from the same seed, over the reference surface, gives the same places at
        // each call.
        RandomStream random(seed);
        // Two of the largest circles touch at 2 radii, and 2.1 leaves a gap between them.
        const float apart = 2.1f * sizes.y * std::max(stretch, 1.0f);
        Shell spots;
        for (Stamp stamp : Scatter(context.reference(), count, apart, within, facing, random)) {
            const float size = random.Range(sizes.x, sizes.y);
            const Quat spin = AngleAxis(random.Range(-jumble, jumble), stamp.side.outward);
            // Comes after both draws, so a spot too small to see does not change the ones that
            // follow.
            if (size < context.tolerance / 2) continue;
            stamp.side.u = spin * stamp.side.u / (size * stretch);
            stamp.side.v = spin * stamp.side.v / size;
            // The outline is in units of the spot's size, so the tolerance must be too.
            std::ranges::move(Covered(shell, outline(context.tolerance / size / 2), stamp, everywhere),
                              std::back_inserter(spots));
        }
        Lay(shell, std::move(spots), finish, context.tolerance);
    };
}

}  // namespace

Marking ReadPatch(const Data& data, const Finish& finish) {
    // Must come first, as spots may name an outline of their own and would then be read as a
    // single patch.
    if (data.Find("spots")) return ReadSpots(data, finish);
    const Outline outline = ReadOutline(data);
    if (!outline) return nullptr;
    AllowKeys(data, {"on at turn yaw mirror repeat ring within color gloss glow", kOutlineKeys});
    return [=, stamps = ReadStamps(data), within = ReadWithin(data)](Shell& shell, const MarkingContext& context) {
        const Contour contour = outline(context.tolerance / 2);
        // Stamps are laid one at a time, so those that overlap get different coats.
        for (const Stamp& stamp : stamps) Lay(shell, Covered(shell, contour, stamp, within), finish, context.tolerance);
    };
}

}  // namespace Modelling
