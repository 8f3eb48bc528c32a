/*
 * Lets the base button handle each touch before the listeners hear of it, and fires on press and
 * release rather than on click.
 */
#include "ui/widgets/HoldButton.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(HoldButton);

void HoldButton::Describe(Fields<HoldButton>& fields) {
    fields.Inherit<Button>();
    FIELDS(onPress, onRelease);
}

void HoldButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    onPress();
}

void HoldButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    onRelease();
}
