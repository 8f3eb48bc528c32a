/*
 * Builds its rays afresh at each paint as one batch of untextured quads, with the turn taken from
 * the clock, so no state is kept between frames. Each ray gets a strip along both sides that fades
 * to nothing, which softens its edges.
 */
#include "engine/canvas/Sunburst.h"

#include "engine/render/Painter.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(Sunburst);

void Sunburst::Describe(Fields<Sunburst>& fields) {
    fields.Inherit<Graphic>();
    FIELDS(rays, tipOpacity, turnSpeed);
}

void Sunburst::Paint(const Brush& brush) const {
    const Vec2 centre = brush.rect.Center();
    // Rays start two widths apart, so each gap is as wide as a ray: 14 rays give about 12.9
    // degrees for either.
    const float radius = std::min(brush.rect.Size().x, brush.rect.Size().y) / 2, width = kPi / rays;
    const float turn = -glm::radians(Repeat(Time::RealNow() * turnSpeed, 360));
    const Color inner = brush.Faded(color), outer = inner.WithAlpha(inner.a * tipOpacity);

    std::vector<Painter::Vertex> vertices;
    const auto add = [&](Vec2 point, Color tint) { vertices.push_back({Vec3(point, 0), Vec2(0), tint}); };
    const auto towards = [](float angle) { return Vec2(std::cos(angle), std::sin(angle)); };
    const auto addSoftEdge = [&](float angle, float outwards) {
        // Dividing by the pixels per unit makes the soft strip one pixel wide at any canvas scale.
        const Vec2 tip = centre + towards(angle) * radius, out = towards(angle + outwards) / brush.pixelsPerUnit;
        add(centre, inner), add(tip, outer), add(tip + out, inner.WithAlpha(0)), add(centre + out, inner.WithAlpha(0));
    };
    for (int ray = 0; ray < rays; ++ray) {
        const float start = turn + 2 * ray * width;
        add(centre, inner);
        for (const float along : {0.0f, 0.5f, 1.0f}) add(centre + towards(start + along * width) * radius, outer);
        addSoftEdge(start, -kPi / 2);
        addSoftEdge(start + width, kPi / 2);
    }
    brush.painter.DrawQuads(nullptr, vertices);
}
