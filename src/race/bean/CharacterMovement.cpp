/*
 * Moves a bean along the course. Tick keeps the timers that run by frame, and PhysicsTick picks
 * the work for the current state; for a live bean that is Run, which probes the ground, steers,
 * works out a stride and applies it either as a force or as a direct move. The ground probe and
 * the fall clock are tied together: the probe starts the clock, and Tick turns a fall that lasts
 * too long into a stun. Pads and belts feed in through their toggles, and their effect shows in
 * the next physics step.
 */
#include "race/bean/Character.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "foundation/Consts.h"
#include "foundation/SavedAnimCurve.h"
#include "foundation/developer/NormalizedInputButton.h"
#include "foundation/developer/PhysicsControlledButton.h"
#include "progression/training/UpgradeComponent.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/obstacles/ActivateRigidbodyOnCollision.h"
#include "race/obstacles/SpeedPad.h"

namespace {

constexpr float kGroundReach = 0.1f;  // Below its feet.
constexpr float kHighestStep = 0.3f;
constexpr float kTurnToCameraShare = 0.1f;  // In each step.

}  // namespace

void Character::Tick() {
    if (!GameManager::shouldUpdateGame()) return;
    timeSinceLastRagdoll += Time::Delta();
    forceBuildup = std::max(0.0f, forceBuildup - forceBasedRagdollForceDecayRate * Time::Delta());

    if (state == State::Stunned) CountDownStun();
    // fallStartTime is -1 while the bean is not falling, hence the test for a positive value. Once
    // Stun succeeds the state is no longer Alive, so one fall does not stun twice.
    if (state == State::Alive && fallStartTime > 0 && Time::Now() > fallStartTime + fallRagdollDuration)
        Stun(true, RagdollReason::Falling, Vec3(targetDirection.x, -1, targetDirection.y) * fallDeathLaunchForce);
}

void Character::PhysicsTick() {
    if (!GameManager::shouldUpdateGame()) return;
    switch (state) {
    case State::Alive: Run(); break;
    case State::Stunned:
    // The hips are measured because Run, which keeps position up to date, does not run while the
    // bean is limp or getting up.
    case State::ExitingStunned: DieIfBelowCourse(ragdollHelper->hips->Position().y); break;
    case State::Podium: TurnTowardCamera(); break;
    case State::Dead:
    case State::Cannon: break;
    }
    if (!hasFinished) SwapPlacements();
}

// Gives no input at all: a zero direction sends Steer into its standing branch.
Vec2 Character::GetTargetDirection(float& length) {
    length = 0;
    return Vec2(0);
}

void Character::Run() {
    // Run takes the mode from this flag, while TogglePhysicsBasedMovement sets the bodies. The two
    // must agree, since a force does not move a kinematic body.
    const bool pushed = PhysicsControlledButton::physicsControlled;
    const bool grounded = ProbeGround();
    animator->SetFloat("AirTime", falling ? Time::Now() - fallStartTime : 0);
    float inputLength = 0;
    Steer(inputLength);
    EaseSpeedPadMultiplier();

    const float bonus = SpeedBonus(grounded);
    const float pace = Time::kFixedDelta * (pushed ? speedCurve->Evaluate(timeMoving) : nonPhysicsSpeed);
    const Vec3 stride = Vec3(moveDir.x, 0, moveDir.y) * pace * bonus * rubberBandSpeedMultiplier;
    if (pushed) {
        // The push is the gap between the wanted stride and the present velocity, so it shrinks as
        // the bean gets up to speed and turns into a brake above it.
        rigidbody->AddForce(stride - rigidbody->Velocity(), ForceMode::Acceleration);
        position = Owner().Position();
    } else {
        position += stride;
        Owner().SetPosition(position + stride);
    }

    // After the finish, a bean without input turns to the camera. Otherwise a stride shorter than
    // 0.1 leaves the rotation alone, as a near-zero vector gives no direction to look in.
    if (hasFinished && inputLength < 0.01f)
        TurnTowardCamera();
    else if (SquaredLength(stride) > 0.01f)
        Owner().SetRotation(LookRotation(stride));

    // The cap holds for the speed this step's push gives, not for the speed it started with. A belt carries the bean
    // past it by the belt's own speed, and no more, however hard the bean pushes on it.
    rigidbody->LimitLevelSpeed(maxSpeed * bonus + beltSpeed);
    if (shoveState == ShoveState::NotShoving) LookForShove();
    DieIfBelowCourse(position.y);
}

bool Character::ProbeGround() {
    const float height = collider->height;
    // The ray starts one collider height above the feet, so it still meets the floor when the bean
    // has sunk a little. At height 2 it runs 2.1 down, 0.1 of it below the feet.
    const auto ground = Physics::Raycast(position + kUp * height, -kUp, height + kGroundReach, kGroundMask);
    if (ground && atLeastOneFrameOnGround) {
        falling = false;
        fallStartTime = -1;
        if (yConstraintTriggersEntered == 0) StandOn(ground->point.y);
    } else if (ground) {
        // The first step that finds ground only reports the landing. The fall clock is cleared and
        // the height frozen in the next step, if the ground is still there.
        OnCharacterLandedOnGround();
    } else {
        if (atLeastOneFrameOnGround) OnCharacterLeftGround();
        rigidbody->AddForce(-kUp * Time::kFixedDelta * extraGravityForce);
        // The exchange lets this through once per fall. Restarting the clock in each step would
        // keep the fall from ever growing long enough for Tick to act on.
        if (!std::exchange(falling, true)) {
            rigidbody->SetFrozen(Freeze::PositionY, false);
            fallStartTime = Time::Now();
        }
    }
    return ground.has_value();
}

// Frozen where a landing left it, a little deep, the capsule would catch on every seam of the floor.
void Character::StandOn(float groundHeight) {
    rigidbody->SetFrozen(Freeze::PositionY, true);
    const Vec3 feet = Owner().Position();
    // A floor 0.2 higher or lower is taken in one step. At 0.3 or more the bean keeps its height,
    // so a wall's edge does not lift it.
    if (std::abs(groundHeight - feet.y) < kHighestStep) Owner().SetPosition({feet.x, groundHeight, feet.z});
}

void Character::Steer(float& inputLength) {
    targetDirection = GetTargetDirection(inputLength);
    isPlayingRunAnim = targetDirection != Vec2(0);
    animator->SetFloat("Speed", glm::length(rigidbody->Velocity()));
    animator->SetFloat("Stride", stride);
    if (!isPlayingRunAnim) {
        timeMoving = 0;
        moveDir = Vec2(0);
        return;
    }
    // Time on the speed curve grows under firm input, holds still under weak input and starts over
    // once the input stops.
    if (inputLength > speedPercentToProgressSpeedCurve) timeMoving += Time::kFixedDelta;
    moveDir = Normalized(Lerp(moveDir, targetDirection, moveDirLerpSpeed));
    // Weak input tames the sideways part alone: (0.6, 0.8) at an input length of 0.5 becomes (0.3,
    // 0.8).
    if (!NormalizedInputButton::useNormalizedInput) moveDir.x *= inputLength;
}

void Character::EaseSpeedPadMultiplier() {
    const SpeedPad* pad = currentSpeedPad.Get();
    const float target = pad ? pad->speedMultiplier * GetUpgradeMultiplier(UpgradeTypes::PadSpeed) : 1;
    const float rate = pad ? pad->accelerationRate : lastSpeedPadDeaccelerationRate;
    // Moves by a fixed amount per step. From 1 to a target of 1.5, at a rate of 5 and steps of
    // 0.02 seconds, it gains 0.1 a step and arrives after five.
    currentSpeedPadMultiplier = MoveTowards(currentSpeedPadMultiplier, target, Time::kFixedDelta * rate);
}

/// The factor on both its push and its top speed.
float Character::SpeedBonus(bool grounded) const {
    // The factors multiply: training 1.1, pad 1.5, type 1 and an air factor of 0.8 give 1.32.
    // Rubber banding is left out, so it alters the push but not the top speed.
    float bonus = GetUpgradeMultiplier(UpgradeTypes::Speed) * currentSpeedPadMultiplier * typeSpecificSpeedMultiplier();
    if (!grounded) bonus *= inAirSpeedMultiplier;
    if (Time::Now() < postImpactAdditionalForceEndTime) bonus *= postImpactForceMultiplier;
    return bonus;
}

void Character::TurnTowardCamera() {
    // Takes a tenth of the remaining turn in each step, so it slows toward the end; after ten
    // steps about 35 percent is left.
    Owner().SetRotation(Slerp(Owner().Rotation(), NBUtils::Consts::backwardsRot, kTurnToCameraShare));
}

void Character::DieIfBelowCourse(float height) {
    // There is no source object here, so whatever AttemptKill calls must accept null.
    if (height < minYBeforeDeath) AttemptKill(nullptr, DeathReason::OutOfBounds, defaultDeath);
}

void Character::OnCharacterLeftGround() { atLeastOneFrameOnGround = false; }

// Serves running and limp beans alike, so a landing also ends any speed pad boost at once, without
// easing.
void Character::OnCharacterLandedOnGround() {
    atLeastOneFrameOnGround = true;
    currentSpeedPad = nullptr;
    currentSpeedPadMultiplier = 1;
    if (state != State::Stunned) return;
    const float daze = glm::length(ragdollHelper->GetRagdollVelocity()) * impactRecoveryTimeModifier;
    // A hard landing lengthens the stun: at speed 4 and a modifier of 0.1, a remaining 2 seconds
    // become 2.4. Each bounce that leaves the ground and lands again adds its own share, up to the
    // maximum.
    ragdollEndTime = std::min(ragdollEndTime + daze, maximumRagdollDuration);
}

void Character::SetShouldHaveYConstraint(bool frozen) {
    // Counts the triggers that free the height, so overlapping ones work: after two entries and
    // one exit the count is 1 and the bean stays free. Freezing again is left to ProbeGround, once
    // the count is 0.
    yConstraintTriggersEntered = std::max(0, yConstraintTriggersEntered + (frozen ? -1 : 1));
    if (!frozen) rigidbody->SetFrozen(Freeze::PositionY, false);
}

void Character::ToggleSpeedPad(Ref<SpeedPad> pad) {
    // The rate must be read before the pad is replaced, because EaseSpeedPadMultiplier needs it
    // after the pad is gone.
    if (!pad && currentSpeedPad) lastSpeedPadDeaccelerationRate = currentSpeedPad->postLeaveDeaccelerationRate;
    currentSpeedPad = pad;
}

void Character::ToggleConveyorPad(bool onConveyor, float speed) {
    isOnConveyor = onConveyor;
    beltSpeed = onConveyor ? speed : 0;
    // Set on stepping off as well as on, so the immunity also covers the jolt of leaving the belt.
    forceBasedRagdollConveyorImmunityEndTime = Time::Now() + forceBasedRagdollConveyorImmunityDuration;
}

void Character::TogglePhysicsBasedMovement(bool physicsBased) {
    for (const Ref<Character> character : activeCharacters) character->rigidbody->SetKinematic(!physicsBased);
    if (physicsBased) return;
    // Kinematic beans make no contact with kinematic props, and so could never wake them.
    for (const auto prop : Scene::FindAll<ActivateRigidbodyOnCollision>())
        if (Rigidbody* body = prop->Owner().Find<Rigidbody>()) body->SetKinematic(false);
}
