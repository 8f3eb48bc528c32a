/*
 * Moves the vertices of a shell to bend it out of shape. Apply first cuts the shell into slices
 * across the axis, since only vertices can move, and then sends each vertex through Moved. That
 * adds the lumps in the part's own axes, and uses `swap_` to enter and leave the space where
 * Shaped works along y.
 */
#include "engine/render/model/Deformation.h"

#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Contour.h"
#include "engine/render/model/Keys.h"

namespace Modelling {

Deformation::Deformation(const Data& data) {
    // Two swapped columns of the identity make a matrix that is its own inverse, so Moved can use
    // it both ways.
    if (const Data* axis = data.Find("axis")) std::swap(swap_[1], swap_[ReadAxis(*axis)]);
    ReadIfThere(data, "taper", taper_);
    ReadIfThere(data, "bulge", bulge_);
    ReadIfThere(data, "lumps", lumps_);
    twist_ = glm::radians(ReadOr(data, "twist", 0.0f));
    if (const Data* bend = data.Find("bend"))
        bend_ = glm::radians(bend->IsNumber() ? Vec2(bend->AsFloat(), 0) : ReadAs<Vec2>(*bend));
}

Vec3 Deformation::Shaped(Vec3 point, Vec2 span) const {
    const float length = span.y - span.x, share = (point.y - span.x) / length;
    // The bulge counts for nothing at the ends and fully halfway: at a quarter of the length, 1.5
    // widens by 1.375.
    Vec2 across =
        Vec2(point.x, point.z) * glm::mix(Vec2(1), taper_, share) * glm::mix(Vec2(1), bulge_, 4 * share * (1 - share));
    const float twist = twist_ * point.y / length;
    across = across * std::cos(twist) + Vec2(across.y, -across.x) * std::sin(twist);
    if (bend_ == Vec2(0)) return {across.x, point.y, across.y};

    // The axis becomes an arc that keeps its length and stays put at y = 0. With length 2 and a
    // bend of 90 degrees the radius is 1.27, so the axis point at y = 2 ends 1.27 up and 1.27
    // aside.
    const Vec2 toward = glm::normalize(bend_);
    const float radius = length / glm::length(bend_), angle = point.y / radius;
    const float arm = radius - glm::dot(across, toward);
    across += toward * arm * (1 - std::cos(angle));
    return {across.x, arm * std::sin(angle), across.y};
}

Vec3 Deformation::Moved(Vec3 point, Vec2 span) const {
    if (lumps_.x != 0) {
        const Vec3 p = point * (kPi / lumps_.y), q(p.y, p.z, p.x), r(p.z, p.x, p.y);
        point +=
            lumps_.x * 0.6f * (glm::sin(q + 0.6f * r + Vec3(1, 4, 2)) + 0.6f * glm::sin(1.7f * r - p + Vec3(3, 0, 5)));
    }
    return swap_ * Shaped(swap_ * point, span);
}

int Deformation::SlicesFor(Vec3 size, float tolerance) const {
    const float bend = glm::length(bend_), width = std::max(size.x, size.z);
    int slices = std::ceil(std::sqrt(glm::length(bulge_ - 1.0f) * width / (2 * tolerance)));
    if (bend > 0) slices = std::max(slices, SegmentsFor(size.y / bend + width / 2, bend, tolerance));
    if (twist_ != 0) slices = std::max(slices, 2 * SegmentsFor(width, std::abs(twist_), tolerance));
    if (lumps_.x != 0) slices = std::max<int>(slices, 3 * size.y / lumps_.y);
    return std::min(slices, 64);
}

void Deformation::Apply(Shell& shell, float tolerance) const {
    if (taper_ == Vec2(1) && bulge_ == Vec2(1) && bend_ == Vec2(0) && twist_ == 0 && lumps_.x == 0) return;
    const Bounds bounds = BoundsOf(shell).Transformed(Mat4(swap_));
    const Vec2 span(bounds.min.y, bounds.max.y);
    // A part with no extent along the axis would make Shaped divide by zero.
    if (span.y <= span.x) return;

    SliceEvenly(
        shell, [&](const ShellPoint& point) { return glm::dot(point.position, swap_[1]); },
        SlicesFor(bounds.max - bounds.min, tolerance));
    LiftPatches(shell, tolerance);
    const float step = (span.y - span.x) * 1e-3f;
    for (Face& face : shell) {
        for (ShellPoint& point : face.points) {
            const Vec3 moved = Moved(point.position, span);
            const auto stretched = [&](Vec3 axis) {
                return (Moved(point.position + axis * step, span) - moved) / step;
            };
            // Cross products of the stretched axes keep a normal square to its surface where the
            // stretch is uneven. They need the old position, so that is overwritten last.
            const Vec3 x = stretched(kRight), y = stretched(kUp), z = stretched(kForward);
            const Vec3 normal =
                Normalized(glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * point.normal);
            if (normal != Vec3(0)) point.normal = normal;
            point.position = moved;
        }
    }
}

}  // namespace Modelling
