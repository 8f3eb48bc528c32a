#pragma once

#include "race/obstacles/Victims.h"

/// A zone of spikes. It kills as it rises; standing or sinking, it only throws beans off.
class PhysicsSpear final : public Component {
public:
    float attachDelay = 0.1f;
    float ragdollForce = 1000;  ///< The throw, as an impulse on each limb.
    Ref<Rigidbody> rigidbody;

    static void Describe(Fields<PhysicsSpear>& fields);

    void OnCreated() override;
    /// After its clip has moved it, so that the steps which replay a rise know it for one.
    void LateTick() override;
    void OnZoneEnter(Collider& other) override;

private:
    float lastHeight = 0;
    bool readyToImpale = false;
    Character::DeathSettings death = kSkeweredDeath;
};
