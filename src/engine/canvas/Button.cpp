/*
 * Sinks the face into its lip on a press and raises it on release.
 */
#include "engine/canvas/Button.h"

#include "engine/resources/Fields.h"

namespace {

constexpr float kSinkShare = 0.7f;  // Of the lip.

}  // namespace

REGISTER_TYPE(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<PointerHandler>();
    FIELDS(onClick, face);
}

void Button::OnPointerDown(const Pointer&) {
    if (face) SinkTo(face->lip * kSinkShare);
}

void Button::SinkTo(float depth) {
    const float change = depth - std::exchange(depth_, depth);
    if (!face) return;
    // A lip of 10 shrinks to 3 as the face drops 7, so its lower edge stays put.
    face->lip -= change;
    face->GetArea().SetAt(face->GetArea().At() - Vec2(0, change));
}
