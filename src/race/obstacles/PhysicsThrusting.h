#pragma once

#include "race/obstacles/Thruster.h"

#include <optional>

class Animator;
class CameraShakeEffect;

/// Moves all its targets together, warns of each thrust, and shakes the camera as it lands.
class PhysicsThrusting final : public Thruster {
public:
    int screenshakeKeyIndex = -1;  ///< The key of `movement` at which it lands; -1 for none.
    AssetRef<CameraShakeEffect> shakeType;
    float timeBeforeStartMoveToEnableMarker = 0;  ///< Seconds.
    Ref<Animator> landAnimator;                   ///< Gets "AboutToLand" before a thrust, and "Fire" as it lands.

    static void Describe(Fields<PhysicsThrusting>& fields);

    void SetPhysicsEnabled(bool enabled);

    void OnFirstFrame() override;
    void Tick() override;

private:
    void Rest(float time);
    void Thrust(float time);
    void MoveTargets(float time);
    void Land();

    std::optional<bool> physicsEnabled;
    std::vector<bool> pushForceChangesTriggered;
    int lastAnimKey = 0;
    bool isPlayingAnim = false;  ///< The marker has been warned of the coming thrust.
};
