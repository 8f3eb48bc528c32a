/*
 * Maps between the world, a camera's viewport and pixels, for perspective, orthographic and
 * screen-space cameras. ViewMatrix and ProjectionMatrix settle the kind of camera, and the
 * conversions are built on them. Viewport positions run from 0 to 1 across the picture; their z is
 * the distance in front of the camera, not the clip depth, which is what lets ViewportToWorld undo
 * WorldToViewport.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/resources/Fields.h"

#include <glm/ext/matrix_clip_space.hpp>

REGISTER_TYPE(Camera);

namespace {

/// Screen space is seen from this many pixels in front of it, and as far behind.
constexpr float kScreenSpaceReach = 5000;

}  // namespace

void Lighting::Describe(Fields<Lighting>& fields) { FIELDS(toSun, shade, rim, shadowDistance, haze); }

void Camera::Describe(Fields<Camera>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(depth, layers, backdrop, backgroundColor, sky, lighting, fieldOfView, orthographic, orthographicSize,
           seesScreenSpace, nearClip, farClip);
}

LiveList<Camera>& Camera::All() {
    static LiveList<Camera> all;
    return all;
}

Camera* Camera::Tagged(std::string_view tag) {
    Camera* found = nullptr;
    All().ForEach([&](Camera& camera) {
        if (!found && camera.Owner().tag == tag) found = &camera;
    });
    return found;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec2 size = PixelSize();
    const Vec4 seen = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix(size.x / size.y) * seen;
    // Behind a perspective camera w is negative, which mirrors x and y; the negative z tells such
    // points apart.
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec2 size = PixelSize();
    const Mat4 projection = ProjectionMatrix(size.x / size.y);
    // This is the depth in perspective and 1 otherwise: at depth 10, a viewport x of 0.75 becomes
    // 0.5, then 5, before the projection's scale is divided out.
    const float w = (projection * Vec4(0, 0, viewport.z, 1)).w;
    const Vec2 seen = (Vec2(viewport) * 2.0f - 1.0f) * w / Vec2(projection[0].x, projection[1].y);
    return glm::inverse(ViewMatrix()) * Vec4(seen, viewport.z, 1);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }

Mat4 Camera::ViewMatrix() const {
    // On a screen of 800 by 600, pixel (0, 0) goes to (-400, -300), and z 0 to the middle of the
    // depth range.
    if (seesScreenSpace) return Compose({Vec2(Screen::Size()) / -2.0f, kScreenSpaceReach}, kNoRotation, Vec3(1));
    const Quat back = glm::conjugate(Owner().Rotation());
    return Compose(back * -Owner().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const auto box = [&](float half, float near, float far) {
        return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, near, far);
    };
    if (seesScreenSpace) return box(Screen::Size().y / 2.0f, 0, 2 * kScreenSpaceReach);
    if (orthographic) return box(orthographicSize, nearClip, farClip);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }
