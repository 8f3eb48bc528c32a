#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"

/// From the top of the picture to its bottom.
using SkyColors = std::array<Color, 3>;

/// The point of view of one picture.
class View {
public:
    Lighting lighting;
    std::optional<SkyColors> sky;  ///< Without one there is no haze.
    bool isFine = false;           ///< Whether there is time for the softest shadows.

    View(const Mat4& worldToEye, const Mat4& projection, glm::ivec2 pixels);
    View(const Camera& camera, glm::ivec2 pixels);

    const Mat4& Projection() const { return projection_; }
    glm::ivec2 Pixels() const { return pixels_; }
    Mat4 WorldToClip() const { return projection_ * worldToEye_; }

    Vec3 Right() const { return eyeToWorld_[0]; }
    Vec3 Up() const { return eyeToWorld_[1]; }
    Vec3 Forward() const { return eyeToWorld_[2]; }
    Vec3 Position() const { return eyeToWorld_[3]; }
    bool IsOrthographic() const { return projection_[2].w == 0; }
    /// The unit direction from which a point is seen.
    Vec3 ToEye(Vec3 point) const { return IsOrthographic() ? -Forward() : Normalized(Position() - point); }

    /// Metres in front of the eye.
    float DepthOf(Vec3 point) const { return glm::dot(point - Position(), Forward()); }
    /// The metres that one pixel covers at a depth.
    float PixelSize(float depth) const { return 2 * HalfSize(depth).y / pixels_.y; }
    /// The box, in another space, around all that is seen up to a depth.
    Bounds Slice(float depth, const Mat4& fromWorld) const;
    /// False only when no part of it can be in the picture.
    bool Sees(const Bounds& bounds) const;

private:
    Vec2 HalfSize(float depth) const;

    Mat4 worldToEye_, eyeToWorld_, projection_;
    glm::ivec2 pixels_;
    std::array<Vec4, 6> planes_;
};
