#pragma once

#include "engine/effects/Ribbon.h"

/// A ribbon through given points.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vec3> points;
    bool localSpace = false;  ///< Whether the points are in its object's space rather than the world's.

    static void Describe(Fields<LineRenderer>& fields);

private:
    std::vector<Vec3> Points() const override;
};
