/*
 * Sets up a racing bean, brings it back whole after a mishap or a round, and ranks it against its
 * rivals. `Reset` is the main way back: `Recall` first cancels what is under way and restores
 * colliders, art and scale, and only then is the bean placed, turned, stopped and cleared of
 * leftover state. `SetToPosition` and `Face` write one pose to the root, the art container and the
 * cached fields, so that these agree. Each bean joins two static lists when created;
 * `activeCharacters` is sorted by progress to hand out placements, and `SwapPlacements` mends them
 * between sorts.
 */
#include "race/bean/Character.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "foundation/SavedAnimCurve.h"
#include "progression/training/UpgradeComponent.h"
#include "race/GameManager.h"
#include "race/bean/CharacterArt.h"
#include "race/bean/InterpolatedTransform.h"
#include "race/bean/MaterialFlash.h"
#include "race/bean/RagdollHelper.h"
#include "race/camera/GameCamera.h"
#include "race/obstacles/RemoveYConstraintTrigger.h"
#include "race/racers/PlayerDisplayManager.h"
#include "ui/screens/UI_HUD.h"

REGISTER_TYPE(Character);

const int Character::kGroundMask = Consts::groundLayer | Consts::wallLayer;

namespace {

// Both the height at which the search ray starts above the bean and the length of that ray, so it
// ends at the bean's `position`.
constexpr float kZoneSearchHeight = 500;
// Of the running clip, which holds two strides: a field of five is spread over both its steps and its bobs.
constexpr float kStridePerRacer = 0.19f;

/// A tumbling bean leaves its capsule behind, and is ranked by where it lies. Every bean is ranked by where it stands
/// as of the same physics step: its `position` is sampled during its own step, after some beans and before others,
/// and two beans side by side would pass each other back and forth on every step.
float Progress(const Character& bean) {
    return bean.state == Character::State::Stunned ? bean.ragdollHelper->GetAveragePosition().z
                                                   : bean.Owner().Position().z;
}

}  // namespace

// Lists tuning and scene references. State of the round, such as `placement` or `forceBuildup`, is
// not among them.
void Character::Describe(Fields<Character>& fields) {
    FIELDS(artContainer, beanParent, respawnPoint);
    FIELDS(speedCurve, nonPhysicsSpeed, speedPercentToProgressSpeedCurve, maxSpeed, moveDirLerpSpeed,
           postImpactForceMultiplier, postImpactAdditionalForceDuration, maxArtRotationSpeed,
           lockedForwardsMaxHorizontalMovement, wallSlideForce);
    FIELDS(extraGravityForce, inAirSpeedMultiplier, fallCheckDistance, fallRagdollDuration, minYBeforeDeath);
    FIELDS(ragdollDuration, getUpFromRagdollDuration, ragdollInAirRaycastLength, maximumRagdollDuration,
           forceBasedRagdollCooldown, successiveRagdollTimeReductionMultiplier, impactRecoveryTimeModifier,
           lowestRagdollTimeReductionMultiplier, successiveRagdollDetectionTime, additionalForwardRagdollForce,
           forceBasedRagdollRequiredForce, forceBasedRagdollForceDecayRate,
           onTrippableRagdollCollisionEnterForceBuildupMultiplier,
           onTrippableRagdollCollisionStayForceBuildupMultiplier, onCollisionEnterForceBuildupMultiplier,
           onCollisionStayForceBuildupMultiplier, forceBasedRagdollConveyorImmunityDuration, forceBasedRagdollLaunch,
           tagBasedRagdollLaunch, fallDeathLaunchForce, logStunReasons);
    FIELDS(pushVPlayersLaunchForce, pushVBotsLaunchForce, shoveRadius, shoveEntryDuration, shoveExitDuration,
           shoveCooldown, shovePostStunnedCooldown, shoveMatchStartDelay);
    FIELDS(blockedRespawnBackCheckDistance, respawnTime, instantDeathRespawnTime, magnetRadius, magnetFalloff);
}

void Character::OnCreated() {
    SetupDeaths();
    SceneObject& root = Owner();
    rigidbody = root.Get<Rigidbody>();
    collider = root.Get<CapsuleCollider>();
    interpolation = root.Get<InterpolatedTransform>();
    materialFlash = root.Get<MaterialFlash>();
    upgradeComponent = root.Get<UpgradeComponent>();

    position = artPosition = spawnPosition = root.Position();
    artRotation = root.Rotation();
    // Squared once here, so a later change to `shoveRadius` alone does not reach it. The default
    // 0.75 gives 0.5625.
    sqrShoveRadius = shoveRadius * shoveRadius;
    // Read before this bean joins the list: with the list empty the first bean gets 0, the second
    // 0.19, and the seventh wraps from 1.14 to 0.14.
    stride = Repeat(instances.size() * kStridePerRacer, 1.0f);
    activeCharacters.push_back(this);
    instances.push_back(this);
}

void Character::OnDestroyed() {
    if (!Application::IsQuitting())
        Log::Error("Bean Character Destroyed via:\n{}", PerformBehavioursWithStackTrace::GetDestroyedStackTrace(this));
    // The static lists outlive the bean, and the placement code reads through each entry of
    // `activeCharacters`.
    std::erase(activeCharacters, Ref(this));
    std::erase(instances, Ref(this));
    PerformBehavioursWithStackTrace::Destroy(artContainer);
}

// Without `toRespawnPoint` the respawn point is also forgotten, so later resets lead to the start
// too until a new point is set.
void Character::Reset(bool toRespawnPoint, bool playAnim) {
    Recall();
    if (!toRespawnPoint) respawnPoint = nullptr;
    SetToPosition(respawnPoint ? ClearRespawnPosition() : spawnPosition, false);
    Face(kNoRotation);
    rigidbody->SetVelocity(Vec3(0));
    ClearMishaps();
    // Searches from `position`, so it has to come after `SetToPosition`.
    FindReleaseZones();
    hasFinished = false;

    if (!playAnim) return;
    isPlayingRunAnim = false;
    // Has to come before the new trigger is set, or it would wipe "Reset" along with the old ones.
    animator->ResetAllTriggers();
    animator->SetTrigger("Reset");
    animator->SetFloat("Stride", stride);
    animator->SetFloat("Speed", 0);
    animator->SetFloat("AirTime", 0);
}

// Tries the respawn point, then moves along z until the bean's capsule fits. With the default step
// of 1.5, a point at z 10 that is blocked at 10 and 11.5 gives 13. Needs a respawn point, and a
// step other than 0, since a blocked place would otherwise be tested for ever.
Vec3 Character::ClearRespawnPosition() const {
    // From the capsule's middle to the centre of its round end: a height of 2 and a radius of 0.5
    // give 0.5.
    const Vec3 toCap = kUp * (collider->height / 2 - collider->radius);
    const auto isBlocked = [&](Vec3 feet) {
        const Vec3 middle = feet + kUp * collider->center.y;
        // Ground is left out, because the floor under the feet would count as a block.
        const auto found =
            Physics::OverlapCapsule(middle - toCap, middle + toCap, collider->radius, ~Consts::groundLayer);
        return std::ranges::any_of(found, [&](Ref<Collider> other) { return !other->Owner().IsWithin(Owner()); });
    };
    Vec3 feet = respawnPoint->Position();
    while (isBlocked(feet)) feet.z += blockedRespawnBackCheckDistance;
    return feet;
}

void Character::RecallAll() {
    // Walks a copy, so a release callback that adds or removes beans cannot upset the loop.
    for (const Ref<Character> character : std::vector(instances)) {
        if (!character->art) continue;
        // A bean that is down gets up where it last stood; its new round puts it on its start.
        character->Recall();
        character->ClearMishaps();
    }
}

void Character::Recall() {
    // The member is emptied before the first stop, so nothing that a stop sets off can alter the
    // vector being walked.
    for (RoutineHandle& mishap : std::exchange(mishaps_, {})) mishap.Stop();
    respawn_.Stop();

    // Let go of the carrier before the scale is set: a local scale of 1 is the natural size only
    // without a scaled parent.
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(Vec3(1));
    // Cleared before it is called, so it runs once even if it leads back here.
    if (const auto release = std::exchange(onRespawn, {})) release();
    SetEnabled(true);
    SetInterpolated(true);

    collider->isZone = false;
    ToggleGameplayColliders(true);
    ToggleRagdollColliders(true);
    EnsureArtHasReset();
    state = State::Alive;
}

void Character::EnsureArtHasReset() {
    // A bean recalled while it loads into a cannon is still hidden.
    artContainer->SetActive(true);
    if (characterArt) characterArt->ResetCharacterSlice();
    // Switches on all colliders under the model, whichever a mishap had disabled, before the limbs
    // are dealt with separately.
    for (const Ref<Collider> each : art->FindAllInChildren<Collider>()) each->SetEnabled(true);
    EnableLimbColliders(false);

    ragdollHelper->RestArms();
    ragdollHelper->Reset();
    ragdollHelper->ForceReset();
    // A cannon flight turns gravity off, and one that is cancelled midway never reaches the line
    // that turns it on again.
    ragdollHelper->SetGravity(true);
    for (const Ref<FixedJoint> joint : art->FindAllInChildren<FixedJoint>())
        PerformBehavioursWithStackTrace::Destroy(joint);
}

// Puts these fields back to the values they are declared with. The waits from `OnRaceStarted` and
// the count of successive stuns are not touched.
void Character::ClearMishaps() {
    currentSpeedPadMultiplier = 1;
    currentSpeedPad = nullptr;
    isOnConveyor = false;  // A belt that goes with its stage never sees the bean leave.
    beltSpeed = 0;
    shoveState = ShoveState::NotShoving;
    forceBuildup = timeMoving = 0;
    ragdollCooldownEndTime = ragdollEndTime = fallStartTime = -1;
    falling = false;
}

// Locks the height and counts from zero, then enters each release zone above the bean as if it had
// walked in. This serves a bean that is put straight into such a zone.
void Character::FindReleaseZones() {
    rigidbody->SetFrozen(Freeze::PositionY, true);
    yConstraintTriggersEntered = 0;
    for (const RayHit& hit : Physics::RaycastAll(position + kUp * kZoneSearchHeight, -kUp, kZoneSearchHeight,
                                                 Consts::defaultLayer, Physics::Zones::Include))
        if (hit.collider->Owner().Find<RemoveYConstraintTrigger>()) SetShouldHaveYConstraint(false);
}

RoutineHandle Character::StartMishap(Routine routine) {
    // Finished handles are dropped at each start, so the list does not grow with every mishap of a
    // long round.
    std::erase_if(mishaps_, [](const RoutineHandle& mishap) { return !mishap.IsRunning(); });
    const RoutineHandle started = StartRoutine(std::move(routine));
    mishaps_.push_back(started);
    return started;
}

void Character::SetToPosition(Vec3 newPosition, bool forceUpdateCamera) {
    position = artPosition = newPosition;
    Owner().SetPosition(newPosition);
    artContainer->SetPosition(newPosition);
    // Without this the bean would be drawn gliding over from its old place instead of appearing at
    // the new one.
    interpolation->ForgetPreviousTransforms();
    if (forceUpdateCamera && isPlayer()) GameCamera::instance->ForceUpdatePosition();
}

void Character::Face(Quat rotation) {
    Owner().SetRotation(artRotation = rotation);
    artContainer->SetRotation(rotation);
    interpolation->ForgetPreviousRotations();
}

// Where others place the bean as they please, its body does the smoothing, which lets them.
void Character::SetInterpolated(bool interpolated) {
    // The component and the body take turns: exactly one of them is set to smooth the motion.
    interpolation->SetEnabled(interpolated);
    rigidbody->interpolate = !interpolated;
}

// Training is multiplied in here once: a `respawnTime` of 2 with a multiplier of 0.5 waits 1
// second. A level set later changes these waits only when this runs again. The wait after a stun
// is not scaled.
void Character::OnRaceStarted() {
    shoveWait = shoveCooldown * GetUpgradeMultiplier(UpgradeTypes::ShoveInvulnerability);
    shovePostStunnedWait = shovePostStunnedCooldown;
    respawnWait = respawnTime * GetUpgradeMultiplier(UpgradeTypes::Recovery);
    instantDeathRespawnWait = instantDeathRespawnTime * GetUpgradeMultiplier(UpgradeTypes::Recovery);
}

void Character::OnReachFinish(bool) {
    // From here on `SwapPlacements` lets no bean that runs past take this one's place.
    hasFinished = true;
    SetInterpolated(false);
    animator->SetFloat("Speed", 0);
    isPlayingRunAnim = false;
}

void Character::SetOnPodium(bool onPodium, Vec3 scale) {
    Owner().SetActive(true);
    Reset(false, !onPodium);
    // Scale, state and smoothing all follow `Reset`, which sets them to those of a live racer.
    Owner().SetLocalScale(scale);
    if (onPodium) {
        state = State::Podium;
        SetInterpolated(false);
    }
    // `TripOver` knows such a zone by its layer, so it is handed over apart from the rest of the
    // model.
    const std::array<Ref<SceneObject>, 1> tripZone{trippableRagdollCollider->Owner()};
    Helpers::SetLayerRecursively(*beanParent, onPodium ? Consts::menuBGIndex : Consts::ragdollIndex, true, tripZone);
    Face(NBUtils::Consts::backwardsRot);
}

// Sorts by progress, furthest first, with the dead at the end. Beans at z 40 and 55 and a dead one
// get places 1, 0 and 2. The sort is stable, so beans that are level keep their order and do not
// flicker.
void Character::UpdateAllPlacements() {
    std::ranges::stable_sort(activeCharacters, std::greater(), [](Ref<Character> character) {
        const bool dead = character->state == State::Dead;
        return dead ? std::numeric_limits<float>::lowest() : Progress(*character);
    });
    int place = 0;
    for (const Ref<Character> character : activeCharacters) character->placement = place++;
    UI_HUD::UpdateEliminationTarget();
}

// Trades places with the rival one place ahead once this bean is strictly further on: in place 3
// at z 42, with place 2 at z 41, it becomes 2 and the rival 3. The loop goes on, so a later entry
// may then be the one directly ahead.
void Character::SwapPlacements() {
    for (const Ref<Character> rival : activeCharacters) {
        const bool directlyAhead = !rival->hasFinished && placement == rival->placement + 1;
        if (!directlyAhead || Progress(*rival) >= Progress(*this)) continue;
        std::swap(placement, rival->placement);
        ManagersMaster::PlayerDisplayManager()->UpdatePlacements();
        // After the swap this is the place that the bean has just given up.
        if (rival->placement == GameManager::eliminationPlacement()) UI_HUD::UpdateEliminationTarget();
    }
}

void Character::ToggleRagdollColliders(bool active) {
    ragdollJoints->SetActive(active);
    trippableRagdollCollider->SetEnabled(active);
}

void Character::ToggleGameplayColliders(bool active) {
    collider->SetEnabled(active);
    if (disableKinematicCollider) disableKinematicCollider->SetEnabled(active);
    // With its colliders off, a body left to physics would fall through the track, so it is held
    // kinematic meanwhile.
    rigidbody->SetKinematic(!active);
}

float Character::GetUpgradeMultiplier(UpgradeTypes type) const { return upgradeComponent->GetUpgradeMultiplier(type); }

void Character::SetUpgradeLevel(UpgradeTypes type, int level) { upgradeComponent->SetUpgradeLevel(type, level); }

float Character::GetCoinMagnetAttenuation(Vec3 magnetPosition) const {
    // Asks for the multiplier on each call, so new training counts at once: 10 with a multiplier
    // of 1.5 reaches 15.
    const float radius = magnetRadius * GetUpgradeMultiplier(UpgradeTypes::CoinMagnetDistance);
    return Helpers::Attenuation_RadiusFalloff(radius, magnetFalloff, Owner().Position(), magnetPosition);
}
