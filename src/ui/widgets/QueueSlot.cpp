/*
 * Recomputes the slot each frame from the active siblings ahead, and closes in on it by a share of
 * the gap.
 */
#include "ui/widgets/QueueSlot.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(QueueSlot);

void QueueSlot::Describe(Fields<QueueSlot>& fields) { FIELDS(moved, step, briskness, glides, joinsAtFront); }

Vec2 QueueSlot::Slot() const {
    const auto ahead = Owner().Parent()->Children().first(Owner().SiblingIndex());
    return step * static_cast<float>(std::ranges::count_if(ahead, &SceneObject::IsActiveSelf));
}

void QueueSlot::OnActivated() {
    // Must come first, since Slot counts from the sibling index.
    if (joinsAtFront) Owner().SetSiblingIndex(0);
    moved->SetAt(Slot());
}

void QueueSlot::LateTick() {
    // Exponential, so frame rate does not matter: briskness 14 over 0.05 seconds closes half the
    // gap.
    const float share = glides && moved->IsShown() ? 1 - std::exp(-briskness * Time::RealDelta()) : 1;
    moved->SetAt(Lerp(moved->At(), Slot(), share));
}
