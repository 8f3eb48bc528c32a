/*
 * SetValue records both ends and the start time, and Tick places the slider between them.
 */
#include "ui/widgets/SmoothSlider.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(SmoothSlider);

void SmoothSlider::Describe(Fields<SmoothSlider>& fields) { FIELDS(lerpTime, internalValue); }

void SmoothSlider::OnCreated() { slider = Owner().Get<Slider>(); }

void SmoothSlider::SetValue(float value) {
    lastValue = std::exchange(internalValue, value);
    timeOfValueChange = Time::Now();
}

void SmoothSlider::Tick() {
    // From 0 to 10 with a `lerpTime` of 2, half a second gives 2.5. Without a positive `lerpTime`
    // it jumps.
    slider->SetValue(Lerp(lastValue, internalValue, lerpTime > 0 ? (Time::Now() - timeOfValueChange) / lerpTime : 1));
}
