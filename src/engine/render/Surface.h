#pragma once

#include "engine/scene/LiveList.h"

class Painter;

/// A flat drawing, such as a canvas: over the screen, or standing in the world.
/// A subclass that overrides OnActivated calls this class's too.
class Surface : public Component {
public:
    /// In the world, cameras draw it by its object's layer, as one more see-through thing.
    bool worldSpace = false;
    /// In the world, whether it shows through whatever stands in front of it.
    bool alwaysOnTop = false;
    /// Higher is drawn later. On the screen it is on the scale of Camera::depth, so that a surface below a camera's
    /// depth lies behind the models which that camera sees. Equals go by their Order.
    int sortingOrder = 0;

    static void Describe(Fields<Surface>& fields);
    static LiveList<Surface>& All();

    /// Called only when a picture is really being drawn. It must not create or destroy anything.
    virtual void Paint(Painter& painter) = 0;

    void OnActivated() override { All().Add(*this); }
};
