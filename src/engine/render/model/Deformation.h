#pragma once

#include "engine/render/model/Shell.h"

namespace Modelling {

/// Tapers, bulges, twists and bends a part along one axis, in that order, and makes it lumpy.
class Deformation {
public:
    static constexpr std::string_view kKeys = "axis taper bulge twist bend lumps";

    explicit Deformation(const Data& data);

    /// How many times finer than usual the part must be made, to have vertices enough to be moved.
    float Fineness() const { return lumps_.x != 0 ? 4 : 1; }
    void Apply(Shell& shell, float tolerance) const;

private:
    /// In a space whose y is the axis. `span` is where the part begins and ends along it.
    Vec3 Shaped(Vec3 point, Vec2 span) const;
    Vec3 Moved(Vec3 point, Vec2 span) const;
    int SlicesFor(Vec3 size, float tolerance) const;

    glm::mat3 swap_{1};  ///< Exchanges the axis with y, and back.
    // These pairs are for the two other axes.
    Vec2 taper_{1}, bulge_{1}, bend_{0};
    float twist_ = 0;
    Vec2 lumps_{0, 1};  ///< Their height and their width.
};

}  // namespace Modelling
