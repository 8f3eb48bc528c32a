/*
 * Moves a bean's model between three states: animated, limp, and blending back. SetRagdolled
 * starts each change: going limp switches the animator off and frees the limbs at once, while
 * getting up stores the fallen pose, switches the animator on and leaves the rest to LateTick.
 * That holds the player's capsule under the body for a moment, then fades the stored pose out and
 * calls the completion. The parts collected on the first frame supply the sockets and scales that
 * these steps restore.
 */
#include "race/bean/RagdollHelper.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ArmSolver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/bean/Character.h"

REGISTER_TYPE(RagdollHelper);

namespace {

/// Blends by way of the upright pose. The shortest way may change sides as the clip plays, and the bean would flip.
Quat BlendThroughRest(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same turn. Taking the one with w at or above 0 for
    // both ends keeps the mix on the side of the rest pose.
    const auto nearRest = [](Quat rotation) { return rotation.w < 0 ? -rotation : rotation; };
    return glm::normalize(glm::mix(nearRest(from), nearRest(to), share));
}

}  // namespace

void RagdollHelper::Describe(Fields<RagdollHelper>& fields) {
    fields.Priority(-10);  // The camera follows the pose that the blend leaves.
    FIELDS(leftToes, rightToes, leftFoot, rightFoot, head, hips, rightArmSolver, leftArmSolver, transformsNotToLerp,
           tollyBalloon, customDeathFX, anim, animToGetUpTransitionTime, somersaultSpeed);
}

void RagdollHelper::OnCreated() {
    rigidBodies = hips->FindAllInChildren<Rigidbody>();  // Not the halves of a cut, which lie outside the skeleton.
    hipsRB = hips->Get<Rigidbody>();
    RestArms();
}

void RagdollHelper::OnFirstFrame() {
    // A bean that went limp before its first frame keeps its limbs loose.
    if (!ragdolled()) setKinematic(true);
    CollectBodyParts(Owner());
    averageOffsetFromRoot = GetAveragePosition() - Owner().Position();
}

void RagdollHelper::CollectBodyParts(SceneObject& object) {
    // An inactive object drops out with everything below it, whereas one listed in
    // transformsNotToLerp is only left out itself and its children are still visited. Parents go
    // in before their children, so the first entry is the topmost part.
    if (!object.IsActiveSelf()) return;
    if (&object != &Owner() && !std::ranges::count(transformsNotToLerp, Ref(object)))
        bodyParts.push_back({object, object.LocalPosition(), object.LocalScale()});
    for (SceneObject* child : object.Children()) CollectBodyParts(*child);
}

bool RagdollHelper::SetRagdolled(bool value, float getUpDuration, std::function<void()> onComplete,
                                 std::optional<std::string> animTrigger, bool death) {
    // A get-up under way can be broken off only by a death; other requests are refused until the
    // blend has ended.
    if (state == RagdollState::blendToAnim && !death) return false;
    if (state == (value ? RagdollState::ragdolled : RagdollState::animated)) return false;

    // A get-up that is cut short never calls its completion.
    onBlendComplete = {};
    ragdollToAnimBlendTime = getUpDuration;
    if (value) {
        GoLimp();
        // Going limp takes no time, so the completion runs before this returns; for a get-up it
        // waits for the end of the blend.
        if (onComplete) onComplete();
    } else if (state == RagdollState::ragdolled) {
        BeginGetUp(animTrigger);
        onBlendComplete = std::move(onComplete);
    }
    return true;
}

void RagdollHelper::GoLimp() {
    // Left on, the animator would go on posing the bones that physics is now to move.
    anim->SetEnabled(false);
    // Caught in mid-squash, it would otherwise tumble that way.
    for (const BodyPart& part : bodyParts) part.transform->SetLocalScale(part.defaultScale);
    setKinematic(false);
    state = RagdollState::ragdolled;
}

void RagdollHelper::BeginGetUp(const std::optional<std::string>& animTrigger) {
    // The limbs stop obeying physics before their pose is stored. The stored values must also come
    // before ForceReset, which moves the bones, and before the animator is on again.
    setKinematic(true);
    state = RagdollState::blendToAnim;
    ragdollingEndTime = Time::Now();
    for (BodyPart& part : bodyParts) part.storedRotation = part.transform->LocalRotation();
    // The skeleton's holder is no bone: it comes back to the model's own bearing, whatever a tumble did to it.
    if (!bodyParts.empty()) bodyParts.front().storedRotation = Owner().LocalRotation();
    ragdolledFeetPosition = (leftToes->Position() + rightToes->Position()) / 2.0f;
    ragdolledHeadPosition = head->Position();
    ragdolledHipPosition = hips->Position();
    ForceReset();
    // Resetting the sockets moved the hips too, so they go back to where they lay.
    hips->SetPosition(ragdolledHipPosition);

    anim->SetEnabled(true);
    anim->ResetAllTriggers();  // A dance asked for while it lay limp would cut the get-up short.
    // Hips that face upward mean that it lies on its back.
    anim->SetTrigger(animTrigger.value_or(hips->Forward().y > 0 ? "GetUpFromBack" : "GetUpFromBelly"));
}

void RagdollHelper::LateTick() {
    if (state == RagdollState::blendToAnim) {
        const float sinceHold = Time::Now() - ragdollingEndTime - animToGetUpTransitionTime;
        if (sinceHold <= 0) MoveCapsuleUnderRagdoll();
        // With a hold of 0.05 and a blend time of 0.5 seconds, the share is 1 up to 0.05, 0.5 at
        // 0.3, and 0 from 0.55 on.
        const float share = Clamp01(1 - sinceHold / ragdollToAnimBlendTime);
        BlendTowardRagdoll(share);
        if (share == 0) {
            state = RagdollState::animated;
            // The member is emptied before the call, so a completion that starts another change
            // can store a new one without losing it.
            if (const auto complete = std::exchange(onBlendComplete, {})) complete();
            return;
        }
    }
    head->SetLocalRotation(kNoRotation);
}

void RagdollHelper::MoveCapsuleUnderRagdoll() {
    const float radius = player->collider->radius;
    // Shifts the player by the gap between the animated hips and where they lay, so that the
    // model's hips come out over the fallen body. Needs a player.
    Vec3 feet = player->Owner().Position() + ragdolledHipPosition - hips->Position();
    // A height of 2 and a radius of 0.5 start the sphere 1.5 above the feet. If neither cast finds
    // ground, the feet keep their shifted height.
    const Vec3 above = feet + kUp * (player->collider->height / 2 * (radius + 1));
    auto ground = Physics::SphereCast(above, radius, -kUp, radius + player->fallCheckDistance, Character::kGroundMask);
    // A mallet may have pressed it so deep into the track that the sphere starts inside.
    if (!ground) ground = Physics::Raycast(above + kUp, -kUp, above.y + 1 - feet.y, Consts::groundLayer);
    if (ground) feet.y = ground->point.y;  // Downward too: it may begin to get up in the middle of a bounce.
    player->SetToPosition(feet, false);
}

void RagdollHelper::BlendTowardRagdoll(float share) {
    // A share of 1 shows the body as it lay, and 0 leaves what the animation set.
    hips->SetPosition(Lerp(hips->Position(), ragdolledHipPosition, share));
    for (const BodyPart& part : bodyParts) {
        SceneObject& bone = *part.transform;
        if (part.transform == tollyBalloon) {
            bone.SetLocalPosition(Vec3(0));
            bone.SetRotation(kNoRotation);
        } else {
            bone.SetLocalRotation(BlendThroughRest(bone.LocalRotation(), part.storedRotation, share));
        }
    }
}

void RagdollHelper::Reset() {
    // Drops a waiting completion without calling it.
    state = RagdollState::animated;
    onBlendComplete = {};
    setKinematic(true);
    anim->SetEnabled(true);
    anim->Restart();
}

void RagdollHelper::ForceReset() {
    // Positions only: scales come back in GoLimp, and rotations through the blend.
    for (const BodyPart& part : bodyParts) part.transform->SetLocalPosition(part.defaultPosition);
}

void RagdollHelper::RestArms() {
    for (const Ref<ArmSolver> arm : {rightArmSolver, leftArmSolver}) {
        arm->target = nullptr;
        arm->positionWeight = arm->rotationWeight = 0;
        arm->SetEnabled(false);
    }
}

void RagdollHelper::setKinematic(bool newValue) {
    for (const Ref<Rigidbody> limb : rigidBodies) limb->SetKinematic(newValue);
}

void RagdollHelper::SetGravity(bool useGravity) {
    for (const Ref<Rigidbody> limb : rigidBodies) limb->useGravity = useGravity;
}

void RagdollHelper::AddForce(Vec3 force) { AddTumbleForce(force, force); }

void RagdollHelper::AddTumbleForce(Vec3 lowerBodyForce, Vec3 upperBodyForce) {
    // Compares world heights, not body parts: in a bean that is upside down, the head takes the
    // lower body's force.
    const float waist = hips->Position().y;
    for (const Ref<Rigidbody> limb : rigidBodies)
        limb->AddForce(limb->Owner().Position().y <= waist ? lowerBodyForce : upperBodyForce, ForceMode::Impulse);
}

void RagdollHelper::Somersault() {
    const Vec3 spin = Owner().Right() * somersaultSpeed;
    for (const Ref<Rigidbody> limb : rigidBodies) {
        limb->SetAngularVelocity(spin);
        // Gives each limb the speed that it would have on a rigid body turning about the hips. At
        // 400 degrees a second, about 7 radians, a limb half a metre from the axis gets about 3.5
        // metres a second, whatever its mass.
        limb->AddForce(glm::cross(glm::radians(spin), limb->CenterOfMass() - hips->Position()),
                       ForceMode::VelocityChange);
    }
}

void RagdollHelper::AddExplosiveForce(float force, Vec3 position, float radius, float upwardsModifier) {
    for (const Ref<Rigidbody> limb : rigidBodies) limb->AddExplosionForce(force, position, radius, upwardsModifier);
}

Vec3 RagdollHelper::GetAveragePosition() const {
    if (!leftFoot || !rightFoot || !hips || !head) {
        Log::Error("Missing average position point!");
        return Owner().Position();
    }
    // The feet count as one point, so each weighs half as much as the hips or the head.
    return ((leftFoot->Position() + rightFoot->Position()) / 2.0f + hips->Position() + head->Position()) * 0.3333f;
}

Vec3 RagdollHelper::GetRagdollVelocity() const {
    Vec3 mean(0);
    // Divides inside the loop, so a model with no limbs yields zero.
    for (const Ref<Rigidbody> limb : rigidBodies) mean += limb->Velocity() / static_cast<float>(rigidBodies.size());
    return mean;
}
