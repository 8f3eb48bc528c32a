#pragma once

#include "core/Rect.h"
#include "engine/resources/Data.h"
#include "engine/scene/SceneObject.h"

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class Mask;
class PointerHandler;

/// The part of its parent that an area holds on to, in fractions from the bottom left. Along an axis on which the two
/// corners differ, the area stretches. Written as a name (docs/interface.md), as [x, y] or as [x0, y0, x1, y1].
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    void ReadFrom(const Data& data, SceneObject*);
};

/// Room kept free inside a rectangle. Written as one number, as [sides, top and bottom] or as [left, top, right,
/// bottom].
struct Insets {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
    void ReadFrom(const Data& data, SceneObject*);
};

/// An object's rectangle on a canvas, in canvas units with y up. The object's position is the rectangle's pivot.
/// Code may move the object as it would any other: layout keeps its distance from its anchor.
///
/// Layout runs again only where something has changed: code that sets one of these fields, or a field of a row,
/// column or grid, calls Changed. Animation, the tree, the screen and what fitting areas hold are watched already.
class Area final : public Component {
public:
    enum class Fit { None, Width, Height, Both };

    /// If not authored: the centre for an area that has a size or fits its content, else the whole parent.
    std::optional<Anchor> anchor;
    std::optional<Vec2> pivot;  ///< If not authored: the middle of its anchor, so `at` counts from the nearest edge.
    Vec2 size{0};               ///< Along the axes on which it neither stretches nor fits.
    Vec2 maxSize{0};            ///< Limits stretching and fitting; 0 is no limit.
    Insets margin;              ///< Taken off the parent's rectangle before anchoring.
    Fit fit = Fit::None;        ///< Takes the size of its row, column, grid or text.
    bool floating = false;      ///< Keeps to its anchor even in a row, column or grid.

    static void Describe(Fields<Area>& fields);
    /// Null when the object has none.
    static Area* Of(const SceneObject& object);
    /// Gives an object that has none an area that fills its parent.
    static Area& Require(SceneObject& object);

    /// The anchored position: from its anchor, or from its slot in a row, column or grid, to its pivot.
    Vec2 At() const { return Vec2(Owner().LocalPosition()) - anchorPoint_; }
    void SetAt(Vec2 at);
    Vec2 Pivot() const;

    /// In the object's own space, as last laid out.
    const Rect& LocalRect() const { return rect_; }
    Vec3 WorldCentre() const { return Owner().PointToWorld(Vec3(rect_.Center(), 0)); }
    /// For an area on a screen canvas.
    bool ContainsScreenPoint(Vec2 point, float padding = 0) const;
    Vec2 ScreenToLocal(Vec2 point) const;

    /// Lays this area and those above it out again at the next chance.
    void Changed();
    /// Shown canvases are laid out late in every frame, where something has changed. This does it at once, for this
    /// area and all below it.
    void LayOutNow();
    /// Whether its object is active and every canvas above it enabled.
    bool IsShown() const;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { Changed(); }
    void OnAnimated(const Field& field) override;
    void OnDescendantMoved() override { changed_ = true; }

    // For layout.

    bool Stretches(int axis) const { return anchor && anchor->Stretches(axis) && !Fits(axis); }
    /// The size it would take, given what there is to stretch over.
    Vec2 SizeIn(Vec2 room) const;
    /// Takes exactly this rectangle of its parent's space, moved by At, and lays out what is below it.
    void Occupy(const Rect& slot);
    /// The same with the rectangle that its anchor gives it.
    void AnchorIn(const Rect& parent) { Occupy(SlotIn(parent)); }
    /// An object without an area hands its parent's rectangle on to its children.
    static void AnchorAll(SceneObject& object, const Rect& parent);
    /// Marks the areas whose content has changed since the last look, from text that was set to a sprite swapped.
    static void WatchContent();

private:
    friend class Canvas;

    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
    Vec2 ContentSize(float width) const;
    Rect SlotIn(const Rect& parent) const;
    void MoveTo(const Rect& slot);
    bool IsLaidOut() const { return !changed_ && laidOutFor_ == rect_; }
    void LayOutChildren();
    void LayOutAgain();
    Area* ParentArea() const;

    Rect rect_;
    Vec2 anchorPoint_{0};
    std::optional<Rect> laidOutFor_;
    bool changed_ = true;  ///< Since its children were last laid out, on it or below it.

    // What else is on the object, found once so that the passes over a canvas search for nothing.
    Ref<Canvas> canvas_;
    Ref<CanvasGroup> group_;
    Ref<Mask> mask_;
    Ref<Layout> layout_;
    Ref<PointerHandler> handler_;
    std::vector<Ref<Graphic>> graphics_;
};

/// Areas are created before the other parts of a canvas, and canvases after them.
inline constexpr int kAreaPriority = -10002, kWidgetPriority = -10001;
