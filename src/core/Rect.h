/*
 * Keeps a rectangle as two corners whose order is not enforced; a `max` not beyond `min` on either
 * axis means empty.
 */
#pragma once

#include "core/Math.h"

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at these fractions of its width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside, so even a rectangle of zero size contains its own corner.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Separate rectangles give a `max` below `min`, which Overlaps detects through IsEmpty. Merely
    // touching edges do not overlap.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};
