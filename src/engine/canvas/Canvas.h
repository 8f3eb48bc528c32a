#pragma once

#include "engine/canvas/Area.h"
#include "engine/render/Surface.h"

/// Fades everything on its object and below it, and decides whether any of it answers a touch.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;   ///< If not, its controls still take a touch, and do nothing with it.
    bool blocksTouches = true;  ///< If not, touches go through to whatever is behind.

    static void Describe(Fields<CanvasGroup>& fields);
    void OnCreated() override { Area::Require(Owner()); }
};

/// Nothing on its object or below it is seen or touched outside its area.
class Mask final : public Component {
public:
    float radius = 0;

    static void Describe(Fields<Mask>& fields);
    void OnCreated() override { Area::Require(Owner()); }
};

/// Beside a screen canvas: while it is enabled, the canvas takes touches. A canvas without one never does.
class InputBlocker final : public Component {};

/// Lays out and draws the areas below it. While disabled it is not seen, takes no touch and costs nothing.
///
/// A root canvas on the screen is centred, and scaled so that kReferenceSize just fits: it is 1440 by 1920 units at 4:3
/// and 1080 by 2520 at 21:9. One in the world keeps its own pose and its area's size.
/// A nested canvas with a sortingOrder of 0 is drawn in its place in the tree; any other takes its place by that order.
class Canvas final : public Surface {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static void Describe(Fields<Canvas>& fields);
    /// For the frame loop.
    static void LayOutAll();
    /// The object that would take a touch at this screen point, or null.
    static SceneObject* ObjectAt(Vec2 screenPoint);

    /// In canvas units.
    Vec2 Size() const { return area_->LocalRect().Size(); }

    void Paint(Painter& painter) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    /// What an area takes over from those above it.
    struct Inherited {
        float alpha = 1;
        bool takesTouches = false;
        bool touchesPass = false;
        const Area* clipper = nullptr;
        Rect clip;  ///< In the clipper's space.
    };
    using Visitor = std::function<void(Area&, const Inherited&)>;

    static Inherited Descend(Inherited above, const Area& area);
    static Inherited InheritedBy(const Area* area);
    static bool TakesTouchAt(const Area& area, const Inherited& state, Vec2 screenPoint);

    bool IsRoot() const { return !area_->ParentArea(); }
    bool StandsAlone() const { return sortingOrder != 0 || IsRoot(); }
    void LayOut();
    /// Visits what this canvas itself shows, from back to front.
    void ForEachShown(const Visitor& visit) const;
    void Walk(const SceneObject& object, Inherited state, const Visitor& visit) const;

    Ref<Area> area_;
    Ref<InputBlocker> blocker_;
};
