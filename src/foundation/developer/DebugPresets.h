#pragma once

#include "engine/scene/Component.h"

/// Two ways for the bean to handle, set through the panel's own controls so that those keep up.
class DebugPresets final : public Component {
public:
    static void Describe(Fields<DebugPresets>& fields);

    static void Default() { Apply({.artInstantRotation = false, .physicsControlled = true, .dragPixels = 75}); }
    static void Fishy() { Apply({.artInstantRotation = true, .physicsControlled = false, .dragPixels = 200}); }

private:
    struct Preset {
        bool artInstantRotation;
        bool physicsControlled;
        float dragPixels;
    };

    static void Apply(const Preset& preset);
};
