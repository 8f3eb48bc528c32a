#pragma once

#include "engine/canvas/Button.h"

/// A button that tells when the finger lands and when it lifts. Its `onClick` is left for its listener to fire.
class HoldButton final : public Button {
public:
    Bindings onPress, onRelease;

    static void Describe(Fields<HoldButton>& fields);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer&) override {}
};
