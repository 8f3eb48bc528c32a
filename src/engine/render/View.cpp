/*
 * Turns a pair of matrices into six clipping planes and an inverse. Sizes at a depth, boxes around
 * what is seen and culling are then answered from these. The camera's constructor runs the plain
 * one first and adds light and sky.
 */
#include "engine/render/View.h"

namespace {

constexpr SkyColors kFairDay{Color::Hex(0x3FA4FF), Color::Hex(0x8ED3FF), Color::Hex(0xD5F1FF)};

}  // namespace

View::View(const Mat4& worldToEye, const Mat4& projection, glm::ivec2 pixels)
    : worldToEye_(worldToEye), eyeToWorld_(glm::inverse(worldToEye)), projection_(projection), pixels_(pixels) {
    // glm indexes columns, hence the transposing. Inside the picture x, y and z lie between -w and
    // w, so the row of w plus or minus another row is not negative there.
    const Mat4 rows = glm::transpose(WorldToClip());
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View::View(const Camera& camera, glm::ivec2 pixels)
    : View(camera.ViewMatrix(), camera.ProjectionMatrix(static_cast<float>(pixels.x) / pixels.y), pixels) {
    lighting = camera.lighting;
    if (camera.seesScreenSpace) lighting.shadowDistance = 0;
    if (camera.backdrop != Camera::Backdrop::Sky) return;
    sky = kFairDay;
    for (int slot = 1; Color & color : *sky)
        if (camera.sky) color = Color::From(camera.sky->GetVector(Material::SlotName(slot++), color.ToVec4()));
}

Vec2 View::HalfSize(float depth) const {
    // With a scale of 2, a perspective view reaches 5 metres from its axis at depth 10; an
    // orthographic one reaches 0.5 at any depth.
    return (IsOrthographic() ? 1 : depth) / Vec2(projection_[0].x, projection_[1].y);
}

Bounds View::Slice(float depth, const Mat4& fromWorld) const {
    Bounds slice;
    for (const float z : {0.0f, depth})
        slice.Add(Bounds{{-HalfSize(z), z}, {HalfSize(z), z}}.Transformed(fromWorld * eyeToWorld_));
    return slice;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Takes the corner farthest along the plane's normal: if even that is behind, the whole
        // box is. Only the sign counts, so the planes need no normalizing.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}
