#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/resources/Bindings.h"

/// A value between two ends, shown from left to right. One that is not interactable is a progress bar.
class Slider final : public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Box> fill;     ///< Optional.
    Ref<Area> handle;  ///< Anchored along its parent at the value. Optional.
    Bindings onValueChanged;

    static void Describe(Fields<Slider>& fields);

    float Value() const;
    /// Fires onValueChanged if that changes the value.
    void SetValue(float value);

    void OnCreated() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void Show();

    float value_ = 0;
};
