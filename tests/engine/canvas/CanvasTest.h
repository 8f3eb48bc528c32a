#pragma once

#include "engine/canvas/Canvas.h"
#include "support/Launch.h"

/// A screen of exactly the reference size, so that a canvas unit is a pixel.
class CanvasTest : public EngineTest {
public:
    CanvasTest() { device.size = Canvas::kReferenceSize; }

    /// Places a canvas with these children, and runs a frame.
    void Show(const std::string& children) {
        root = Place("Canvas: {}\nInputBlocker: {}\nchildren:" + children);
        RunFrames(1);
    }
    template <class T> T& The(std::string_view name) { return root->FindChild(name)->Get<T>(); }

    void Finger(TouchEvent::Kind kind, Vec2 point, int finger = 0) {
        device.Send(TouchEvent{kind, finger, {point.x, device.size.y - point.y}});
        RunFrames(1);
    }
    void Tap(Vec2 point) {
        Finger(TouchEvent::Kind::Down, point);
        Finger(TouchEvent::Kind::Up, point);
    }

    Ref<SceneObject> root;
};
