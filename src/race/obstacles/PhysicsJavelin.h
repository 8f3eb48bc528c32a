#pragma once

#include "race/effects/FXTypes.h"
#include "race/obstacles/Victims.h"

class FixedJoint;

/// A flying zone that knocks a runner over, carries off a limp bean, and pins it to the first wall or floor it meets.
class PhysicsJavelin final : public Component {
public:
    Ref<Rigidbody> rb;
    float wallPenetration = 0;    ///< Metres.
    float playerAttachDelay = 0;  ///< Seconds for which a pinned bean still flails.
    float launchForce = 0;        ///< Times its velocity, the jolt to a bean's hips; also the pull along its flight.
    float fxFrequency = 0.1f;     ///< Seconds between splashes of jam.
    float upwardsForce = 10;

    bool canKill = true;  ///< Until it strikes a wall.
    std::vector<Ref<Character>> attachedCharacters;

    static void Describe(Fields<PhysicsJavelin>& fields);

    /// Carries the body along, without being slowed by it.
    void AttachToObject(Rigidbody& body);

    void OnActivated() override { canKill = true; }
    /// Lets go of every bean.
    void OnDeactivated() override;
    void Tick() override;
    void OnZoneEnter(Collider& other) override;

private:
    void Strike(Collider& wall);
    Routine PinVictims();
    void Impale(Character& bean);
    void TakeHoldOf(Character& bean);
    void Release(Character& bean);
    Routine Bleed(FXTypes deathEffect);

    RoutineHandle fxRoutine;
    std::vector<Ref<FixedJoint>> fixedJoints;
    std::vector<Ref<Collider>> disabledColliders;
    Character::DeathSettings death = kSkeweredDeath;
};
