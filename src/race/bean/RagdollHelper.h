#pragma once

#include "engine/scene/SceneObject.h"
#include "race/effects/FXTypes.h"

#include <optional>

class Animator;
class ArmSolver;
class Character;
class Rigidbody;

/// On the root of a bean's model: hands its limbs from animation to physics, and blends them back as it gets up.
class RagdollHelper final : public Component {
public:
    enum class RagdollState { animated, ragdolled, blendToAnim };

    Ref<SceneObject> leftToes, rightToes, leftFoot, rightFoot, head, hips;
    Ref<ArmSolver> rightArmSolver, leftArmSolver;  ///< Off except in a shove.
    std::vector<Ref<SceneObject>> transformsNotToLerp;
    Ref<SceneObject> tollyBalloon;  ///< A prop that stays upright while the bean gets up.
    FXTypes customDeathFX = FXTypes::None;
    Ref<Animator> anim;
    float animToGetUpTransitionTime = 0.05f;  ///< Seconds for which the capsule is held under the ragdoll.
    float somersaultSpeed = 400;              ///< Degrees a second.

    Ref<Character> player;  ///< The racer that wears the model; none in a menu.
    Ref<Rigidbody> hipsRB;
    std::vector<Ref<Rigidbody>> rigidBodies;
    RagdollState state = RagdollState::animated;

    static void Describe(Fields<RagdollHelper>& fields);

    /// Limp, or still getting up.
    bool ragdolled() const { return state != RagdollState::animated; }
    /// Goes limp, or gets up and then calls `onComplete`. Without `animTrigger`, it picks the get-up by how it lies.
    /// False when it is refused: there is nothing to change, or it is getting up and this is no death.
    bool SetRagdolled(bool value, float getUpDuration, std::function<void()> onComplete,
                      std::optional<std::string> animTrigger, bool death);
    /// Animated again at once, from the animator's start.
    void Reset();
    /// Puts every bone back in its socket.
    void ForceReset();
    void RestArms();
    void setKinematic(bool newValue);
    void SetGravity(bool useGravity);

    /// An impulse on each limb.
    void AddForce(Vec3 force);
    /// One impulse on each limb at or below the hips, another on each above them.
    void AddTumbleForce(Vec3 lowerBodyForce, Vec3 upperBodyForce);
    /// Sets the whole ragdoll turning head over heels. An even push alone would carry it off as stiff as a statue.
    void Somersault();
    void AddExplosiveForce(float force, Vec3 position, float radius, float upwardsModifier);

    /// Between feet, hips and head.
    Vec3 GetAveragePosition() const;
    /// Where the model's root would be, were it standing there.
    Vec3 GetAverageRootPosition() const { return GetAveragePosition() - averageOffsetFromRoot; }
    Vec3 GetRagdollVelocity() const;

    void OnCreated() override;
    void OnFirstFrame() override;
    void LateTick() override;

private:
    struct BodyPart {
        Ref<SceneObject> transform;
        Vec3 defaultPosition;
        Vec3 defaultScale;
        Quat storedRotation = kNoRotation;  ///< As it lay when the get-up began.
    };

    void CollectBodyParts(SceneObject& object);
    void GoLimp();
    void BeginGetUp(const std::optional<std::string>& animTrigger);
    void MoveCapsuleUnderRagdoll();
    void BlendTowardRagdoll(float share);

    std::function<void()> onBlendComplete;
    float ragdollToAnimBlendTime = 0;
    float ragdollingEndTime = -100;
    Vec3 ragdolledHipPosition{0}, ragdolledHeadPosition{0}, ragdolledFeetPosition{0};
    Vec3 averageOffsetFromRoot{0};
    std::vector<BodyPart> bodyParts;
};
