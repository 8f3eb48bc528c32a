/*
 * Turns live particles into drawing work. Submit() adds one model per particle when a model is
 * set; otherwise it gathers bounds for a painted item whose callback runs Paint(), which builds a
 * quad for each particle. Both routes take place and width from Placed() and tint from ColorOf(),
 * so the two agree. The callback keeps a pointer to the system and a reference to the list, so
 * both have to live until it has run.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace {

// The colours are spaced evenly over 0..1. With three of them, a share of 0.75 gives place 1.5, so
// index 1 and a blend halfway from the second to the third.
Color AlongGradient(std::span<const Color> colors, float share) {
    if (colors.size() < 2) return colors.empty() ? kWhite : colors[0];
    const float place = share * (colors.size() - 1);
    // Stopping at the last but one keeps index + 1 in range when the share is 1; the blend is then
    // 1, which gives the last colour.
    const size_t index = std::min<size_t>(place, colors.size() - 2);
    return Lerp(colors[index], colors[index + 1], place - index);
}

}  // namespace

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float share = particle.age / particle.lifetime;
    const Color now = color * particle.color * AlongGradient(colorOverLife, share);
    return now.WithAlpha(now.a * opacityOverLife.Evaluate(share));
}

std::pair<Vec3, float> ParticleSystem::Placed(const Particle& particle) const {
    const float width = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
    if (!localSpace) return {particle.position, width};
    // Particles in local space follow their object. The absolute scale keeps the width positive
    // under a mirrored object, as Submit() skips widths of zero or less.
    return {Owner().PointToWorld(particle.position), width * std::abs(Owner().WorldScale().x)};
}

void ParticleSystem::Submit(DrawList& list) {
    Bounds bounds;
    for (const Particle& particle : particles_) {
        const auto [position, width] = Placed(particle);
        if (width <= 0) continue;
        if (!model) {
            bounds.Add({position - width, position + width});
            continue;
        }
        const Quat turn = facing == Facing::Motion
                              ? LookRotation(particle.velocity)
                              : AngleAxis(particle.rotation, facing == Facing::Ground ? kUp : particle.axis);
        list.AddModel({this, model.get(), Compose(position, turn, Vec3(width)), {}, ColorOf(particle)});
    }
    list.AddPainted(*this, bounds, [this, &list](Painter& painter) { Paint(painter, list.view); });
}

void ParticleSystem::Paint(Painter& painter, const View& view) const {
    const Vec2 cellSize = 1.0f / cells;
    // Width is the unit, so x is 1 and y is a cell's height over its width. A 200 by 100 sprite in
    // 2 by 1 cells has square cells, so y is 1.
    const Vec2 proportions = sprite ? sprite->Size() * cellSize / (sprite->Size().x * cellSize.x) : Vec2(1);
    const Quat plane =
        facing == Facing::Ground ? LookRotation(-kUp, kForward) : LookRotation(view.Forward(), view.Up());

    std::vector<Painter::Vertex> vertices;
    vertices.reserve(4 * particles_.size());
    for (const Particle& particle : particles_) {
        const auto [position, width] = Placed(particle);
        // The right-hand turn applies first, so the particle spins within the plane before the
        // plane is turned to the camera or the ground.
        const Quat turn = plane * AngleAxis(particle.rotation, tumbles ? particle.axis : kForward);
        Vec3 right = turn * kRight * width, up = turn * kUp * (width * proportions.y);
        if (facing == Facing::Motion) {
            // The zero in w leaves out the object's translation, since a velocity is a direction.
            const Vec3 velocity = localSpace ? Owner().WorldMatrix() * Vec4(particle.velocity, 0) : particle.velocity;
            // Replaces the turn above: the quad's length runs along the velocity, and its width
            // lies across both that and the line of sight. Stretch adds length by speed: 0.1 at 5
            // m/s adds 0.5 m.
            right = Normalized(glm::cross(view.ToEye(position), velocity)) * width;
            up = Normalized(velocity) * (width * proportions.y) + velocity * stretch;
        }
        const int columns = cells.x;
        // Cells count along a row first: with 4 columns, cell 6 is column 2 of row 1.
        const Vec2 cell(particle.cell % columns, particle.cell / columns);
        const Color tint = ColorOf(particle);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            vertices.push_back(
                {position + right * (corner.x - 0.5f) + up * (corner.y - 0.5f), (cell + corner) * cellSize, tint});
    }
    painter.additive = additive;
    painter.DrawQuads(TextureOrDisc(sprite), vertices);
}
