#pragma once

#include "core/Color.h"
#include "engine/canvas/Area.h"

class Painter;

/// What a graphic paints with. The painter is set up for the graphic's own space.
struct Brush {
    Painter& painter;
    Rect rect;            ///< The graphic's area.
    float alpha;          ///< Of the groups above it.
    float pixelsPerUnit;  ///< As it is shown at this moment.

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

/// Something drawn in its object's area: over its parent, its earlier siblings and the graphics written before it.
class Graphic : public Component {
public:
    Color color;
    float additive = 0;          ///< At 1, it adds light instead of covering.
    bool blocksTouches = false;  ///< Keeps touches from what is behind it. Controls take theirs without this.

    static void Describe(Fields<Graphic>& fields);

    Area& GetArea() const { return Area::Require(Owner()); }

    virtual void Paint(const Brush& brush) const = 0;
    /// What an area that fits its content needs for this graphic, when it may be this wide.
    virtual Vec2 ContentSize(float /*width*/) const { return Vec2(0); }
    /// Whether ContentSize may give other sizes than when this was last asked.
    virtual bool ContentChanged() { return false; }

    void OnCreated() override { GetArea(); }
};
