#pragma once

#include "core/EnumNames.h"
#include "engine/physics/MotionTrack.h"
#include "engine/physics/Simulation.h"

enum class ForceMode {
    Force,          ///< Newtons, throughout the next step.
    Acceleration,   ///< Metres a second squared, throughout the next step.
    Impulse,        ///< Newton seconds, at once.
    VelocityChange  ///< Metres a second, at once.
};

/// The world axes along or about which a body may not move.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    Position = 7,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56
};
template <> inline constexpr bool kIsFlags<Freeze> = true;

/// Makes one body of the colliders on and below its object, down to the next Rigidbody. Bodies below the same outermost
/// one, such as a bean and its limbs, pass through each other.
///
/// To move a body, move its object. A dynamic body is simply put there and keeps its velocity. A kinematic one travels
/// there, and pushes what is in its way with the speed of the move.
class Rigidbody final : public Component {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    float mass = 1;             ///< Kilograms.
    float inertiaScale = 1;     ///< Above 1, it is harder to spin than its shape suggests.
    Vec3 drag{0};               ///< The rate, per second, at which it loses velocity along each world axis.
    float angularDrag = 0.05f;  ///< The same for spin.
    bool useGravity = true;
    float gravityScale = 1;
    bool interpolate = true;  ///< Frames show it between its last two steps, rather than at the last.
    Freeze constraints = Freeze::None;

    static void Describe(Fields<Rigidbody>& fields);

    bool IsKinematic() const { return kinematic_; }
    /// A kinematic body is moved by the game alone. Either switch leaves it at rest.
    void SetKinematic(bool kinematic);
    void SetFrozen(Freeze axes, bool frozen);
    /// Stops the body where its object stands now: whatever it was doing before, it does not carry on.
    void ComeToRest();

    /// For a kinematic body, the speed at which its object is being moved.
    Vec3 Velocity() const { return kinematic_ ? track_.Speed().linear : motion_.linear; }
    /// Degrees a second about each world axis.
    Vec3 AngularVelocity() const { return glm::degrees(kinematic_ ? track_.Speed().angular : motion_.angular); }
    Vec3 CenterOfMass() const;

    // A kinematic body ignores all of these.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 degreesPerSecond);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (never, for 0). `lift` aims the push as if the centre
    /// lay that much lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);
    /// Its speed across the level (x and z) comes out of the next step no higher than this, whatever the forces and
    /// drag of that step did; its speed up or down is kept.
    void LimitLevelSpeed(float speed) { levelSpeedLimit_ = speed; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    bool IsDynamic() const { return IsLive() && !kinematic_; }
    const Rigidbody& Outermost() const;
    void AdoptOutsideMove();
    void PrepareStep(float progress);
    void Accelerate(float levelSpeedLimit);
    CollisionFilter FilterOfColliders() const;
    bool IsMadeOfItsColliders() const;
    SimulatedBody::Recipe MakeRecipe() const;
    void FinishStep();
    void Show(const Pose& pose);

    bool kinematic_ = false;
    Motion motion_;
    Vec3 acceleration_{0};
    Vec3 pull_{0};                      ///< Gravity's, in the last step.
    float levelSpeedLimit_ = kNoLimit;  ///< For the next step only.
    Freeze heldBy_ = Freeze::None;      ///< The constraints of the last step.
    bool stirred_ = false;              ///< The game has moved or pushed it since the last step.
    MotionTrack track_;
    Pose pose_, previousPose_;
    Pose shownPose_;                    ///< Where we last left the object; if it is elsewhere, the game has moved it.
    std::vector<Collider*> colliders_;  ///< The solid ones, gathered anew for each step.
    std::shared_ptr<SimulatedBody> simulated_;
};
