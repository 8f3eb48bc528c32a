/*
 * Paints a box as rounded rectangles laid over one another from back to front: shadow, lip, face,
 * shine and border. Each becomes one or more rings of vertices, and the rings of one shape have
 * equal counts and the same order, so they can be joined by index. Opacity running between two
 * rings makes the soft edge. Edge widths derive from brush.pixelsPerUnit, which must be above
 * zero.
 */
#include "engine/canvas/Box.h"

#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

namespace {

constexpr Color kShade = Color::Hex(0x2B2350);  // Shadows and lips lean towards ink, never towards grey.
constexpr float kLipShade = 0.27f, kShadowOpacity = 0.2f;

/// A rounded rectangle, painted as nested outlines with colour blended between them.
struct Rounded {
    Rect rect;
    float topRadius, bottomRadius;
    Color top, bottom;

    struct Outline {
        // Counts inwards from the rectangle's edge; a negative inset lies outside it.
        float inset;
        float opacity;
    };

    Rounded Lowered(float distance, Color color) const {
        const Vec2 down(0, distance);
        return {{rect.min - down, rect.max - down}, topRadius, bottomRadius, color, color};
    }

    void Fill(const Brush& brush, float blur = 0) const {
        // Without blur the edge fades over one pixel, half of it on each side: at 2 pixels per
        // unit, from 0.25 units outside to 0.25 inside.
        const float edge = std::max(blur, 1 / brush.pixelsPerUnit) / 2;
        const bool isSquare = topRadius == 0 && bottomRadius == 0 && blur == 0;
        // One ring exactly on the rectangle, with no fade, so square boxes side by side meet
        // without a soft seam.
        if (isSquare) return Paint(brush, {{{0, 1}}}, true);
        Paint(brush, {{{-edge, 0}, {edge, 1}}}, true);
    }

    void Trace(const Brush& brush, float width) const {
        const float edge = 0.5f / brush.pixelsPerUnit;
        // Fades in, stays full, and fades out again. The max keeps the rings in order when the
        // line is thinner than a pixel.
        Paint(brush, {{{-edge, 0}, {edge, 1}, {std::max(width - edge, edge), 1}, {width + edge, 0}}}, false);
    }

private:
    float HalfSide() const { return std::min(rect.Size().x, rect.Size().y) / 2; }

    void AddOutline(std::vector<Painter::Vertex>& vertices, const Brush& brush, Outline outline, int steps) const {
        // Going further in than half the shorter side would turn the ring inside out.
        const float inset = std::min(outline.inset, HalfSide());
        constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int corner = 0; corner < 4; ++corner) {
            // The first two corners are the upper ones. Taking the inset off the radius keeps the
            // arcs of all rings around one centre: a radius of 10 at an inset of 2 becomes 8.
            const float radius = std::max(std::min(corner < 2 ? topRadius : bottomRadius, HalfSide()) - inset, 0.0f);
            const Vec2 centre = rect.Center() + kCorners[corner] * (rect.Size() / 2.0f - inset - radius);
            for (int step = 0; step <= steps; ++step) {
                // Each corner sweeps a quarter turn, so corner 1 goes from 90 to 180 degrees. With
                // no steps, the max avoids dividing by zero.
                const float angle = (corner + step / std::max<float>(steps, 1)) * kPi / 2;
                const Vec2 point = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
                Color color = brush.Faded(Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, point.y)));
                color.a *= outline.opacity;
                vertices.push_back({Vec3(point, 0), Vec2(0), color});
            }
        }
    }

    /// The outlines go from the outermost inwards.
    void Paint(const Brush& brush, std::span<const Outline> outlines, bool solid) const {
        if (rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
        const float widest = std::min(std::max(topRadius, bottomRadius), HalfSide()) - outlines.front().inset;
        // Rounder corners get more steps, but only by the square root of their size in pixels. A
        // radius of 25 at 4 pixels per unit, with its half pixel of edge, is 100.5 pixels and
        // takes 15 steps. All rings share this number.
        const int steps = std::min<int>(std::ceil(std::sqrt(widest * brush.pixelsPerUnit) * 1.4f), 24);
        const int count = 4 * (steps + 1);

        std::vector<Painter::Vertex> vertices;
        vertices.reserve(count * outlines.size());
        for (const Outline& outline : outlines) AddOutline(vertices, brush, outline, steps);

        std::vector<uint16_t> indices;
        const auto triangle = [&](int a, int b, int c) {
            for (const int index : {a, b, c}) indices.push_back(index);
        };
        // The first vertex of the last ring. With a single ring it is 0, so no bands are joined
        // and only the filling is drawn.
        const int innermost = vertices.size() - count;
        for (int outer = 0; outer < innermost; ++outer) {
            // Wraps round within its own ring: with 4 vertices a ring, 3 is followed by 0 and 7 by
            // 4.
            const int next = outer - outer % count + (outer + 1) % count;
            triangle(outer, next, next + count);
            triangle(outer, next + count, outer + count);
        }
        // Halving the outline again and again makes plump triangles, which fill faster than the slivers of a fan.
        for (int stride = 1; solid && stride < count; stride *= 2)
            for (int i = 0; i + stride < count; i += 2 * stride)
                triangle(innermost + i, innermost + i + stride, innermost + std::min(i + 2 * stride, count) % count);
        brush.painter.DrawTriangles(nullptr, vertices, indices);
    }
};

Rounded ShineOn(const Rounded& face, float opacity) {
    const Vec2 size = face.rect.Size();
    // A face 100 high has a gap of 7 and a shine 34 high. Both stop growing on tall faces.
    const float gap = std::min(size.y * 0.07f, 12.0f), radius = std::min(face.topRadius, size.y / 2);
    const float side = gap + radius * 0.14f, top = face.rect.max.y - gap;
    const Rect rect{{face.rect.min.x + side, top - std::min(size.y * 0.34f, 72.0f)}, {face.rect.max.x - side, top}};
    const Color shine = kWhite.WithAlpha(opacity * face.top.a);
    return {rect, radius - gap, radius - gap, shine, shine.WithAlpha(shine.a * 0.7f)};
}

}  // namespace

REGISTER_TYPE(Box);

void Box::Describe(Fields<Box>& fields) {
    fields.Inherit<Graphic>();
    FIELDS(radius, bottomRadius, bottomColor, lip, gloss, shadow, border, borderColor, blur, fill);
}

void Box::Paint(const Brush& brush) const {
    Rounded face{brush.rect, radius, bottomRadius.value_or(radius), color, bottomColor.value_or(color)};
    if (fill <= 0) return;
    // However little of a bar is filled, it keeps its round ends.
    const Vec2 size = face.rect.Size();
    // A bar 100 by 20 with radius 10 and fill 0.05 would be 5 wide, but is kept at 20, a full
    // disc. Shadow, lip and shine follow this shortened face.
    face.rect.max.x = face.rect.min.x + std::max(size.x * Clamp01(fill), std::min({2 * radius, size.x, size.y}));

    if (shadow > 0) face.Lowered(lip + shadow, kShade.WithAlpha(kShadowOpacity * color.a)).Fill(brush, shadow / 2);
    if (lip > 0) face.Lowered(lip, Lerp(face.bottom, kShade.WithAlpha(face.bottom.a), kLipShade)).Fill(brush);
    face.Fill(brush, blur);
    if (gloss > 0) ShineOn(face, gloss).Fill(brush);
    // Lowering by 0 just copies the face in one colour. It comes last, so the shine cannot cover
    // it.
    if (border > 0) face.Lowered(0, borderColor).Trace(brush, border);
}
