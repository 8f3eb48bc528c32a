#pragma once

#include "engine/canvas/Area.h"

/// One finger on a canvas. Positions are screen points.
struct Pointer {
    int finger = 0;
    Vec2 position{0};
    Vec2 start{0};  ///< Where it went down.
    Vec2 delta{0};  ///< Since the last frame.
};

/// Takes the touches that begin in its object's area, or on a blocking graphic below it. One to an object.
/// Each finger is followed by itself, and a handler is held by one finger at a time.
class PointerHandler : public Component {
public:
    bool interactable = true;  ///< If not, it still takes a touch, and does nothing with it.
    float touchPadding = 0;    ///< Canvas units by which it is larger to the finger.

    static void Describe(Fields<PointerHandler>& fields);
    /// The handler that would get a touch at this screen point, interactable or not; or null.
    static PointerHandler* At(Vec2 screenPoint);
    /// For the frame loop: hands this frame's touches to the handlers.
    static void DispatchTouches();

    Area& GetArea() const { return Area::Require(Owner()); }
    Vec2 ScreenCentre() const { return GetArea().WorldCentre(); }
    /// It is live and shown, and neither it nor any group above it is switched off.
    bool IsInteractable() const;
    /// Whether a touch at its centre would work it now.
    bool WouldTakeTouch() const { return IsInteractable() && At(ScreenCentre()) == this; }

    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every OnPointerDown: the finger has lifted, has been cancelled or has begun to drag something else.
    virtual void OnPointerUp(const Pointer&) {}
    /// After OnPointerUp, if the finger lifted on this handler without dragging anything.
    virtual void OnPointerClick(const Pointer&) {}

    /// Asked of the pressed handler, then of those above it, once the finger has clearly moved.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    /// Every frame of the drag, moving or not.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    void OnCreated() override { GetArea(); }
};
