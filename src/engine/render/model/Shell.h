#pragma once

#include "engine/render/model/Style.h"

#include <functional>

namespace Modelling {

/// A corner of a face. Everything in it blends along an edge.
struct ShellPoint {
    Vec3 position{0};
    Vec3 normal{0};
    Vec3 rest{0};  ///< Where it was before its part was deformed, which is where paint finds it.
    Vec3 uv{0};
    Pigment pigment;
    float run = 0;    ///< Metres along a tube.
    float link = 0;   ///< Its place along its face's chain of bones: 1.5 is between the second and the third.
    float level = 0;  ///< Of whatever it is being cut by.

    ShellPoint Toward(const ShellPoint& other, float share) const;
};

/// A convex polygon.
struct Face {
    std::vector<ShellPoint> points;
    float gloss = 0, glow = 0;
    int coat = 0;        ///< 0 for a shape itself; a patch lies one above whatever it covers.
    int chain = 0;       ///< In the model's rig; 0 for no bones.
    bool isOdd = false;  ///< Flipped by each cut that it lies above.

    void Apply(const Finish& finish);
    Vec3 RestCenter() const;
    Bounds RestBounds() const;
    /// The side that it faces; not of unit length.
    Vec3 RestNormal() const;
    /// The part of it where `level` is at least, or at most, a threshold. It may have no points.
    Face Clipped(float threshold, bool keepAbove) const;
};

/// The surface of some shapes while it is being worked on.
using Shell = std::vector<Face>;
using Measure = std::function<float(const ShellPoint&)>;

Bounds BoundsOf(const Shell& shell);
/// The least and the greatest value.
Vec2 RangeOf(const Shell& shell, const Measure& measure);

/// Cuts faces wherever the measure passes one of some ascending thresholds. Neighbours are cut alike, so no crack
/// opens. An edge that already ends within `slack` of a threshold is left whole.
void Slice(Shell& shell, const Measure& measure, std::span<const float> thresholds, float slack = 0);
/// The same into about so many even slices, to give a surface enough vertices to bend at.
void SliceEvenly(Shell& shell, const Measure& measure, int slices);

void Transform(Shell& shell, const Mat4& matrix);
/// Raises patches off their shape, so that it does not show through them when the two are bent.
void LiftPatches(Shell& shell, float metres);

}  // namespace Modelling
