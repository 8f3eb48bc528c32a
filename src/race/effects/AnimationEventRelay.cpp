/*
 * Runs the bindings whose index an animation event sends.
 */
#include "race/effects/AnimationEventRelay.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(AnimationEventRelay);

void AnimationEventRelay::Describe(Fields<AnimationEventRelay>& fields) {
    FIELDS(eventRelays);
    METHODS(RelayEvent);
}

void AnimationEventRelay::RelayEvent(int index) {
    // The listener runs before the range check, so it also hears indexes without bindings.
    if (onTriggered) onTriggered(index);
    if (index < 0 || index >= std::ssize(eventRelays))
        return Log::Warning("Event Relay index [{}] out of range!", index);
    eventRelays[index]();
}
