#pragma once

#include "engine/scene/Component.h"

class Character;

/// A zone that speeds beans up.
class SpeedPad final : public Component {
public:
    float speedMultiplier = 1;
    float accelerationRate = 0;             ///< How fast, per second, a bean's factor rises to that.
    float postLeaveDeaccelerationRate = 0;  ///< How fast it returns to 1 afterwards.

    // TODO the zone's callbacks, its timer and its haptic

    static void Describe(Fields<SpeedPad>& fields);
};
