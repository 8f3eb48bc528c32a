/*
 * Grows a box around points and other boxes, tests it against another and carries it into other
 * spaces.
 */
#pragma once

#include "core/Math.h"

#include <limits>

/// A box along the axes. It begins empty.
struct Bounds {
    // The inverted limits let the first point set both corners, and make adding an empty box
    // change nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Extents() const { return (max - min) / 2.0f; }

    void Add(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    void Add(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }

    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    /// The box around this one in another space.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center = matrix * Vec4(Center(), 1), half = Extents();
        // Turned 45 degrees about z, a box with half sizes of 1 by 1 reaches 0.71 + 0.71 = 1.41
        // along x.
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};
