#pragma once

#include "engine/scene/Component.h"

class ToggleForceForwardsButton final : public Component {  // TODO the button
public:
    /// False lets the player steer in any direction.
    static inline bool forcedForwards = true;
};
