/*
 * Turns a bean's touches into wall slides, stuns and a growing `forceBuildup`. On a new contact
 * the handlers are tried in turn, and the first to return true ends the search. Contacts that last
 * and trip zones feed the same sum, and `ApplyForceBuildUp` stuns the bean once that passes its
 * threshold.
 */
#include "race/bean/Character.h"

#include "engine/physics/Collision.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "race/obstacles/ForceMultiplier.h"
#include "race/obstacles/ForceOnCollision.h"
#include "ui/audio/AudioFilesSelectionManager.h"

namespace {

/// The track, and other beans.
bool IsHarmless(const Collision& collision) {
    const int layer = collision.collider.Owner().Layer();
    return layer == Consts::groundLayerIndex || layer == Consts::playerLayerIndex || layer == Consts::ragdollIndex;
}

constexpr float kFloorBounce = 0.6f;  // The share of a slam from above that the floor gives back.

/// The impulses with which an obstacle throws a bean.
struct Knock {
    Vec3 lowerBody, upperBody;

    /// `haste`, 0..1, is how fast the bean ran into it.
    void Tune(const ForceMultiplier& tuning, Vec3 direction, float haste) {
        // For unit vectors this is a cone around the axis: an `extraForceDot` of 0.5 takes in
        // directions within 60 degrees.
        const bool onAxis = glm::dot(direction, tuning.extraForceAxis) > tuning.extraForceDot;
        const float extra = onAxis ? tuning.extraForceMultiplier : 1;
        // A bean standing still takes half of the push, one at top speed all of it. The additions
        // below come afterwards, so no multiplier scales them.
        upperBody *= tuning.horizontalForceMultiplier * (1 + haste) / 2 * extra;
        lowerBody *= tuning.verticalForceMultiplier * extra;
        upperBody.x += tuning.horizontalForceAddition;
        lowerBody.y += tuning.verticalForceAddition;
    }
};

}  // namespace

void Character::OnContactEnter(const Collision& collision) {
    if (IsHarmless(collision) || HandleWallCollisionEnter(collision)) return;
    if (collision.rigidbody) {
        const bool handled = HandleSharpObjectCollisionEnter(collision) || HandleRagdollCollisionEnter(collision) ||
                             HandleFlattenCollisionEnter(collision);
        if (!handled && collision.rigidbody->IsKinematic()) TouchedObstacle();
    }
    // Also reached after an obstacle was handled above; only harmless and wall contacts return
    // early.
    ApplyForceBuildUp(collision.impulse * onCollisionEnterForceBuildupMultiplier);
}

void Character::OnContactStay(const Collision& collision) {
    if (IsHarmless(collision) || collision.collider.Owner().tag == Consts::triggerRagdollTag) return;
    if (!HandleWallCollisionEnter(collision))
        ApplyForceBuildUp(collision.impulse * onCollisionStayForceBuildupMultiplier);
}

bool Character::HandleWallCollisionEnter(const Collision& collision) {
    const int layer = collision.collider.Owner().Layer();
    if (layer != Consts::wallLayerIndex && layer != Consts::invisibleWallLayerIndex) return false;
    // Contacts that last come here too, so the push repeats for as long as the bean leans on the
    // wall.
    rigidbody->AddForce(collision.normal * wallSlideForce);
    return true;
}

bool Character::HandleRagdollCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.rigidbody->Owner().tag;
    // The sharp handler runs first, so a blade gets here only when that one has turned it down.
    const bool bluntSideOfBlade = tag == Consts::triggerCutTag && state != State::Dead;
    if (tag != Consts::triggerRagdollTag && !bluntSideOfBlade) return false;

    const SceneObject& obstacle = collision.collider.Owner();
    if (ForceOnCollision* gate = obstacle.Find<ForceOnCollision>()) {
        gate->OnCollision();
        return true;
    }

    const Vec3 direction = Normalized(position + kUp - collision.point);
    // A slam from above would drive the bean into the floor, and the floor would swallow it: it bounces off instead.
    const Rigidbody& body = *collision.rigidbody;
    // The speed of the obstacle at the point of contact, its spin included: 180 degrees per second
    // at 2 m from the pivot adds about 6.3 m/s.
    const Vec3 strike =
        body.Velocity() + glm::cross(glm::radians(body.AngularVelocity()), collision.point - body.Owner().Position());
    const bool isSlam = direction.y < 0 && strike.y < 0;
    // In a slam, a downward part of -0.5 becomes 0.3 upward.
    const Vec3 bounced(direction.x, isSlam ? -direction.y * kFloorBounce : direction.y, direction.z);
    const Vec3 launch = bounced * tagBasedRagdollLaunch, lift = kUp * launch.y;
    // The lift counts twice for the upper body: a launch of (0, 60, 80) gives it (0, 120, 80), and
    // the lower body (0, 60, 0).
    Knock knock{lift, launch + lift};
    if (const ForceMultiplier* tuning = obstacle.Find<ForceMultiplier>()) {
        // Counts as handled, though the bean is neither stunned nor heard.
        if (!tuning->ShouldRagdollPlayer(direction)) return true;
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(
            AudioSoundRelationType::SFX_Impact_Player_Bonk, Owner());
        // Speeds are compared squared, so half of top speed is a haste of 0.25.
        knock.Tune(*tuning, direction, Clamp01(SquaredLength(rigidbody->Velocity()) / (maxSpeed * maxSpeed)));
    }
    Stun(true, RagdollReason::RagdollTrigger, knock.lowerBody, knock.upperBody);
    return true;
}

void Character::OnZoneEnter(Collider& other) {
    TripOver(other, onTrippableRagdollCollisionEnterForceBuildupMultiplier);
}

void Character::OnZoneStay(Collider& other) { TripOver(other, onTrippableRagdollCollisionStayForceBuildupMultiplier); }

void Character::TripOver(const Collider& zone, float multiplier) {
    if (zone.Owner().Layer() != Consts::trippableRagdollLayerIndex) return;
    // Kinetic energy, so twice the speed adds four times as much.
    const float energy = rigidbody->mass * SquaredLength(rigidbody->Velocity()) / 2;
    ApplyForceBuildUp(energy * Time::kFixedDelta * multiplier);
}

void Character::ApplyForceBuildUp(float impactForce) {
    // Set before the immunity check, so a bean just off a conveyor still gets its extra push.
    postImpactAdditionalForceEndTime = Time::Now() + postImpactAdditionalForceDuration;
    if (Time::Now() <= forceBasedRagdollConveyorImmunityEndTime) return;
    forceBuildup += impactForce;
    if (forceBuildup <= forceBasedRagdollRequiredForce) return;
    // Halfway between down and the model's back: facing +z it is (0, -0.5, -0.5), and a launch of
    // 100 gives (0, -50, -50), to the upper body alone.
    const Vec3 downAndBack = Lerp(-kUp, artRotation * -kForward, 0.5f);
    Stun(false, RagdollReason::ForceBuildup, Vec3(0), downAndBack * forceBasedRagdollLaunch);
}
