#pragma once

#include "engine/resources/Bindings.h"
#include "engine/scene/Component.h"

/// Passes numbered animation events on to bindings: `{call: RelayEvent, with: 0}`.
class AnimationEventRelay final : public Component {
public:
    std::vector<Bindings> eventRelays;
    std::function<void(int)> onTriggered;

    static void Describe(Fields<AnimationEventRelay>& fields);
    void RelayEvent(int index);
};
