#pragma once

#include "engine/physics/Rigidbody.h"

#include <limits>

/// Ties the Rigidbody of its object to another one, as the two stand when the joint is created.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;                               ///< None ties it to the world.
    float breakForce = std::numeric_limits<float>::infinity();  ///< Newtons; beyond them the joint destroys itself.
    bool oneWay = false;  ///< The connected body is carried along, and never holds this one back.

    static void Describe(Fields<Joint>& fields);

    void OnCreated() override;
    void OnActivated() final;
    void OnDeactivated() final;

protected:
    /// Turns x onto the joint's axis, within its object.
    virtual Quat Orientation() const { return kNoRotation; }
    virtual std::optional<SimulatedJoint::Cone> Play() const { return std::nullopt; }

private:
    friend class PhysicsWorld;

    void PrepareStep();
    /// A body that the joint cannot move is played by a stand-in that goes where it goes.
    std::shared_ptr<SimulatedBody> StandInFor(const Rigidbody* body);

    Ref<Rigidbody> body_;
    bool tiedToWorld_ = false;
    Pose inConnected_;  ///< The joint's frame in the connected body, before scaling.
    std::shared_ptr<SimulatedBody> standIn_;
    std::unique_ptr<SimulatedJoint> simulated_;
};

/// Holds two bodies rigidly together.
class FixedJoint final : public Joint {};

/// A ball and socket at its object's origin. Unless told otherwise, it hangs from the nearest body above.
class RagdollJoint final : public Joint {
public:
    Vec3 axis = kUp;   ///< Along the limb, in its object's space.
    float swing = 45;  ///< Degrees that the limb may lean away from its rest.
    float twist = 20;  ///< Degrees that it may turn about itself, either way.

    static void Describe(Fields<RagdollJoint>& fields);
    void OnCreated() override;

private:
    Quat Orientation() const override { return FromToRotation(kRight, axis); }
    std::optional<SimulatedJoint::Cone> Play() const override { return SimulatedJoint::Cone{swing, twist}; }
};
