/*
 * Stores the number as it was last set and clamps it on each read, so the ends can move later
 * without losing it. Dragging maps the pointer's place across the area to a value, and SetValue
 * updates the picture before it notifies.
 */
#include "engine/canvas/Slider.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<PointerHandler>();
    FIELDS(minValue, maxValue, fill, handle, onValueChanged);
    fields.Property<&Slider::Value, &Slider::SetValue>("value");
}

void Slider::OnCreated() {
    PointerHandler::OnCreated();
    Show();
}

float Slider::Value() const { return std::max(minValue, std::min(value_, maxValue)); }

void Slider::SetValue(float value) {
    const float before = Value();
    value_ = value;
    Show();
    // Compares clamped values: with ends 0 and 1, going from 1 to 5 fires nothing.
    if (IsLive() && Value() != before) onValueChanged();
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, Value());
    if (fill) fill->fill = fraction;
    if (!handle) return;
    handle->anchor = {{fraction, 0.5f}, {fraction, 0.5f}};
    handle->Changed();
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect& rect = GetArea().LocalRect();
    SetValue(
        Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, GetArea().ScreenToLocal(pointer.position).x)));
}
