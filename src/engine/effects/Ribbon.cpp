/*
 * Draws a strip through the points that a subclass supplies. Submit() fetches them once, works out
 * their bounds and hands them to a callback, where PaintRibbon() turns each point into two
 * vertices facing the camera and joins neighbouring pairs with triangles.
 */
#include "engine/effects/Ribbon.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(Ribbon);

namespace {

/// How far along its length each point is, 0..1.
std::vector<float> SharesOf(std::span<const Vec3> points) {
    std::vector<float> shares{0};
    for (size_t i = 1; i < points.size(); ++i)
        shares.push_back(shares.back() + glm::distance(points[i - 1], points[i]));
    // The floor avoids dividing by zero when the points coincide; their shares are then 0.
    const float length = std::max(shares.back(), 1e-6f);
    for (float& share : shares) share /= length;
    return shares;
}

void PaintRibbon(const Ribbon& ribbon, std::span<const Vec3> points, const View& view, Painter& painter) {
    const Color tint = ribbon.color * Color::From(ribbon.Value("_Color", Vec4(1)));
    const Vec2 scroll = ribbon.Value("_MainTex");
    const std::vector<float> shares = SharesOf(points);
    std::vector<Painter::Vertex> vertices;
    std::vector<uint16_t> indices;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, which evens out the bends. At
        // either end the point itself stands in for the missing neighbour.
        const Vec3 way = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec3 side = Normalized(glm::cross(Normalized(way), view.ToEye(points[i]))) * ribbon.width;
        for (const float v : {0.0f, 1.0f})
            vertices.push_back({points[i] + side * (v - 0.5f), Vec2(shares[i], v) + scroll, tint});
        // Two triangles join this pair of vertices to the one before. For i = 1 the indices are 0,
        // 1, 3 and 0, 3, 2.
        if (i > 0)
            for (const int corner : {-2, -1, 1, -2, 1, 0}) indices.push_back(2 * i + corner);
    }
    painter.additive = ribbon.additive;
    painter.DrawTriangles(ribbon.sprite ? ribbon.sprite->texture.get() : nullptr, vertices, indices);
}

}  // namespace

void Ribbon::Describe(Fields<Ribbon>& fields) {
    fields.Inherit<Renderer>();
    FIELDS(width, sprite, additive);
}

void Ribbon::Submit(DrawList& list) {
    std::vector<Vec3> points = Points();
    if (points.size() < 2) return;
    Bounds bounds;
    // The strip reaches half a width to each side of a point, so a full width leaves room to
    // spare.
    for (const Vec3 point : points) bounds.Add({point - width, point + width});
    // The points move into the callback because the local vector ends with this call.
    list.AddPainted(*this, bounds, [this, &list, points = std::move(points)](Painter& painter) {
        PaintRibbon(*this, points, list.view, painter);
    });
}
