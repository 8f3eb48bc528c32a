#pragma once

#include "engine/canvas/Slider.h"

/// Makes the slider beside it glide to each new value.
class SmoothSlider final : public Component {
public:
    float lerpTime = 1;  ///< Seconds of game time.

    static void Describe(Fields<SmoothSlider>& fields);

    float Value() const { return internalValue; }
    /// The glide starts from the value set before, even if the slider has not reached it.
    void SetValue(float value);

    void OnCreated() override;
    void Tick() override;

private:
    float internalValue = 0;
    float lastValue = 0;
    float timeOfValueChange = 0;
    Ref<Slider> slider;
};
