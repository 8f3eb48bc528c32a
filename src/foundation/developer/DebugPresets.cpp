#include "foundation/developer/DebugPresets.h"

#include "engine/canvas/Slider.h"
#include "engine/input/Screen.h"
#include "engine/resources/Fields.h"
#include "foundation/developer/TuningSliders.h"
#include "foundation/developer/TuningToggles.h"

REGISTER_TYPE(DebugPresets);

void DebugPresets::Describe(Fields<DebugPresets>& fields) { METHODS(Default, Fishy); }

void DebugPresets::Apply(const Preset& preset) {
    constexpr float kArtRotationSpeed = 10;

    if (ToggleInstantRotationButton::artInstantRotation != preset.artInstantRotation)
        ToggleInstantRotationButton::instance->ToggleArtInstantRotation();
    if (NormalizedInputButton::useNormalizedInput) NormalizedInputButton::instance->NormalizedInput();
    if (PhysicsControlledButton::physicsControlled != preset.physicsControlled)
        PhysicsControlledButton::instance->TogglePhysicsControlled();
    ArtRotationRateSlider::instance->slider->SetValue(kArtRotationSpeed);
    MaxDragDistance::instance->slider->SetValue(preset.dragPixels / Screen::Size().x);
}
