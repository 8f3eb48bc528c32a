#pragma once

#include "engine/resources/Bindings.h"
#include "engine/scene/Component.h"

/// Lets a prop answer a touch with a wobble or a sound.
class TouchReaction final : public Component {
public:
    Bindings onTouch;       ///< For a contact, and for something entering its zone.
    bool beansOnly = true;  ///< Upright ones.

    static void Describe(Fields<TouchReaction>& fields);
    void OnContactEnter(const Collision& collision) override;
    void OnZoneEnter(Collider& other) override { React(other); }

private:
    void React(const Collider& other);
};
