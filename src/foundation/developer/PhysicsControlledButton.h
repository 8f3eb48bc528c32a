#pragma once

#include "engine/scene/Component.h"

class PhysicsControlledButton final : public Component {  // TODO the button
public:
    /// False moves beans by position, rather than by force.
    static inline bool physicsControlled = true;
};
