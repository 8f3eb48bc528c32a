/*
 * Finds the place for a camera by turning points into its space, solving there for the eye and
 * turning that back into the world, with helpers that gather what is to be framed.
 */
#include "engine/render/Framing.h"

#include "core/Rect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

Framing Framing::Of(std::span<const Vec3> points, Vec2 turn, float fieldOfView, float aspect, float zoom) {
    constexpr float kFilled = 0.92f;
    const Quat rotation = FromEuler({turn.x, 180 + turn.y, 0});
    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * kFilled * zoom;

    // Each side of the picture is a plane, pushed in until it touches a point; opposite ones meet at the eye.
    Bounds seen;
    Rect touching{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec3 point : points) {
        const Vec3 local = glm::conjugate(rotation) * point;
        seen.Add(local);
        touching = touching.Union({Vec2(local) + slope * local.z, Vec2(local) - slope * local.z});
    }
    if (seen.IsEmpty()) return {rotation * Vec3(0, 0, -5), rotation, 5, 1};
    // For points at an x of -1 and 1 with a z of 0, and a slope of 0.5, touching is 2 wide and the
    // planes meet at a z of -2, from where the half width seen is 0.5 * 2 = 1. The smaller z of
    // the two axes is the one from which both fit.
    const Vec2 meeting = -touching.Size() / (2.0f * slope);
    const Vec3 eye(touching.Center(), std::min(meeting.x, meeting.y));
    return {rotation * eye, rotation, seen.Center().z - eye.z, glm::length(seen.Extents())};
}

std::vector<Vec3> Framing::Ball(Vec4 ball) {
    std::vector<Vec3> points;
    for (float pitch = -90; pitch <= 90; pitch += 30)
        for (float yaw = 0; yaw < 360; yaw += 30)
            points.push_back(Vec3(ball) + FromEuler({pitch, yaw, 0}) * kForward * ball.w);
    return points;
}

Vec3 Framing::ToSun() const { return AngleAxis(ToEuler(rotation).y, kUp) * Vec3(-0.5f, 0.68f, -0.54f); }

std::vector<MeshRenderer*> ShownModels(SceneObject& root) {
    // The root's own active flag is not asked, only those of the objects below it.
    std::vector<MeshRenderer*> shown;
    if (auto* renderer = root.Find<MeshRenderer>(); renderer && renderer->IsEnabled()) shown.push_back(renderer);
    for (SceneObject* child : root.Children())
        if (child->IsActiveSelf()) std::ranges::copy(ShownModels(*child), std::back_inserter(shown));
    return shown;
}
