#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

class Rigidbody;

/// Tunes how the collider beside it throws a bean.
class ForceMultiplier final : public Component {
public:
    Ref<Rigidbody> rb;
    float horizontalForceMultiplier = 1;  ///< On the upper body's throw; a standing bean gets half of it.
    float verticalForceMultiplier = 1;    ///< On the lower body's lift.
    float horizontalForceAddition = 0;    ///< Along the world's x.
    float verticalForceAddition = 0;
    Vec3 extraForceAxis{0};       ///< A throw in this direction is stronger by `extraForceMultiplier`.
    float extraForceDot = 0.71f;  ///< How near to that direction it must be.
    float extraForceMultiplier = 1;
    bool onlyRagdollForwards = false;  ///< Harmless unless `rb` moves toward the bean.

    static void Describe(Fields<ForceMultiplier>& fields);

    /// `force` points from the contact toward the bean.
    bool ShouldRagdollPlayer(Vec3 force) const;

    void OnCreated() override { SetEnabled(IsDirectional()); }
    void PhysicsTick() override;

private:
    bool IsDirectional() const { return onlyRagdollForwards && rb; }

    Vec3 lastVelocity{0};
};
