#pragma once

#include "engine/canvas/Graphic.h"

/// Slowly turning rays from the middle of its area, out to the largest circle that fits in it.
class Sunburst final : public Graphic {
public:
    int rays = 14;
    float tipOpacity = 0;  ///< Of its colour, where the rays end.
    float turnSpeed = 4;   ///< Degrees a second of real time.

    static void Describe(Fields<Sunburst>& fields);

    void Paint(const Brush& brush) const override;
};
