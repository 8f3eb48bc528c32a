#pragma once

#include "analytics/device/HapticsManager.h"
#include "engine/scene/Component.h"

class Character;

/// A zone that speeds beans up.
class SpeedPad final : public Component {
public:
    float speedMultiplier = 1;
    float accelerationRate = 0;             ///< How fast, per second, a bean's factor rises to that.
    float postLeaveDeaccelerationRate = 0;  ///< How fast it returns to 1 afterwards.
    float deactivateTime = 0.5f;            ///< Seconds after each entry, at which it lets go of `otherCharacter`.
    HapticTypes speedHaptic = HapticTypes::None;

    static void Describe(Fields<SpeedPad>& fields);

    void DeactivateSpeedPad();

    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    Ref<Character> otherCharacter;  ///< The last to enter or leave.
};
