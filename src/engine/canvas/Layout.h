#pragma once

#include "engine/canvas/Area.h"

#include <memory_resource>

/// Arranges the active children of its object that have an area and are not floating.
class Layout : public Component {
public:
    Insets padding;
    Anchor align;  ///< Where the children gather when there is room to spare.

    static void Describe(Fields<Layout>& fields);
    static bool Arranges(const SceneObject& child);

    /// What the children need, padding included, when the whole is this wide.
    virtual Vec2 ContentSize(float width) const = 0;
    virtual void Arrange(const Rect& rect) const = 0;

    void OnCreated() override { Area::Require(Owner()); }
    void OnAnimated(const Field&) override { Area::Require(Owner()).Changed(); }

protected:
    /// Layout runs many times a frame, over a few children each time: its lists are kept on the stack.
    struct Scratch {
        std::array<std::byte, 1024> bytes;
        std::pmr::monotonic_buffer_resource memory{bytes.data(), bytes.size()};
    };

    std::pmr::vector<Area*> Members(Scratch& scratch) const;
};

/// A line of children. Those that stretch along it share the room that the others leave.
class Stack : public Layout {
public:
    float spacing = 0;

    static void Describe(Fields<Stack>& fields);

    Vec2 ContentSize(float width) const override;
    void Arrange(const Rect& rect) const override;

protected:
    /// 0 for x, 1 for y.
    virtual int Axis() const = 0;

private:
    std::pmr::vector<Vec2> Sizes(std::span<Area* const> members, Vec2 room, Scratch& scratch) const;
    Vec2 Extent(std::span<const Vec2> sizes) const;
};

/// From left to right.
class Row final : public Stack {
    int Axis() const override { return 0; }
};

/// From top to bottom.
class Column final : public Stack {
    int Axis() const override { return 1; }
};

/// Equal cells in reading order. A last row that is not full is aligned by itself.
class Grid final : public Layout {
public:
    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 for as many as fit.
    int rows = 0;     ///< When set, the grid grows sideways instead.

    static void Describe(Fields<Grid>& fields);

    Vec2 ContentSize(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 shape) const { return glm::max(Vec2(shape) * (cell + spacing) - spacing, 0.0f); }
};
