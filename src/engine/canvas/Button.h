#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/resources/Bindings.h"

/// Acts when a finger goes down and lifts again in its area.
class Button : public PointerHandler {
public:
    Bindings onClick;
    Ref<Box> face;  ///< Sinks into its lip while the button is held, with whatever stands on it. Optional.

    static void Describe(Fields<Button>& fields);

    /// Whether pressing it calls this "Class.Method".
    virtual bool Calls(std::string_view method) const { return onClick.Calls(method); }

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { SinkTo(0); }
    void OnPointerClick(const Pointer&) override { onClick(); }

private:
    void SinkTo(float depth);

    float depth_ = 0;
};
