/*
 * Knocks a bean limp and brings it back to its feet. Stun calls EnterRagdoll and sets the state to
 * Stunned; Tick then runs CountDownStun, which calls ExitRagdoll when the time is used up, and the
 * helper's callback, ExitRagdollComplete, hands the bean back to running. Die enters the ragdoll
 * directly and skips this recovery. Gameplay colliders and limb colliders trade places on the way,
 * so the order of the switches matters.
 */
#include "race/bean/Character.h"

#include "core/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "progression/training/UpgradeComponent.h"
#include "race/GameManager.h"
#include "race/bean/MaterialFlash.h"
#include "race/bean/RagdollHelper.h"

namespace {

constexpr float kFlashTime = 0.3f;

}  // namespace

void Character::Stun(bool ignoresCooldown, RagdollReason reason, Vec3 force, std::optional<Vec3> upperBodyForce) {
    if (!GameManager::shouldUpdateGame() || state == State::Dead || state == State::Podium) return;
    if (state == State::Cannon) return;  // A shove may land after its victim has been swallowed.

    const bool isKnock = reason != RagdollReason::BouncePad;
    if (isKnock) {
        force += additionalForwardRagdollForce;
        if (upperBodyForce) *upperBodyForce += additionalForwardRagdollForce;
    }
    // timeSinceLastRagdoll runs from the start of the last stun. With a window of 5 seconds,
    // knocks at 0, 3 and 6 seconds count as 0, 1 and 2. The count is stored further down, once the
    // bean has really gone limp.
    const int count = timeSinceLastRagdoll < successiveRagdollDetectionTime ? successiveRagdollCount + 1 : 0;
    if (!EnterRagdoll(ignoresCooldown, force, upperBodyForce, false, GetRagdollStandupTime(count))) return;
    if (isKnock) materialFlash->Flash(kFlashTime);
    dazed = isKnock && reason != RagdollReason::Falling;
    if (logStunReasons) Log::Info("Stunning: {} for reason: {}", Owner().name, EnumName(reason));

    const UpgradeTypes training =
        reason == RagdollReason::Falling ? UpgradeTypes::Luck : UpgradeTypes::RagdollStunDuration;
    // Despite its name this holds the seconds left, not a moment in time; CountDownStun wears it
    // down. A reduction of 0.5, training of 0.8 and a duration of 3 give 1.2 seconds.
    ragdollEndTime =
        std::min(GetRagdollTimeReductionMultiplier(count) * GetUpgradeMultiplier(training) * ragdollDuration,
                 maximumRagdollDuration);
    timeSinceLastRagdoll = 0;
    successiveRagdollCount = count;
    state = State::Stunned;
}

bool Character::EnterRagdoll(bool ignoresCooldown, Vec3 force, std::optional<Vec3> upperBodyForce, bool death,
                             std::optional<float> timeToStandUpFromRagdoll) {
    if (!ignoresCooldown && Time::Now() < ragdollCooldownEndTime) return false;
    const float standUp = timeToStandUpFromRagdoll.value_or(GetRagdollStandupTime(successiveRagdollCount)) +
                          glm::length(rigidbody->Velocity()) * impactRecoveryTimeModifier;
    // This comes before the changes below, so a refusal leaves colliders, forces and interpolation
    // as they were.
    if (!ragdollHelper->SetRagdolled(true, standUp, {}, {}, death)) return false;

    returnToNoRotationRoutine.Stop();  // Its end would switch off the limbs of a bean that fell again meanwhile.
    forceBuildup = 0;
    // Limited to downward speed: falling at 5 with hips of mass 2 adds 10 to the downward force,
    // while a rising bean adds nothing.
    const float fallSpeed = std::max(0.0f, -rigidbody->Velocity().y);
    EnableLimbColliders(true);
    ToggleRagdollColliders(true);
    ToggleGameplayColliders(false);
    if (upperBodyForce) {
        ragdollHelper->AddTumbleForce(force, *upperBodyForce);
    } else {
        // A falling bean must not stop in mid-air as it goes limp.
        ragdollHelper->AddForce(force - kUp * fallSpeed * ragdollHelper->hipsRB->mass);
        ragdollHelper->Somersault();
    }
    SetInterpolated(false);
    return true;
}

void Character::EnableLimbColliders(bool enabled) {
    for (const Ref<Collider> limb : ragdollColliders) limb->SetEnabled(enabled);
}

bool Character::IsRagdollOnGround() const {
    const std::array bones{ragdollHelper->hips, ragdollHelper->head, ragdollHelper->rightFoot};
    return std::ranges::any_of(bones, [this](Ref<SceneObject> bone) {
        return Physics::Raycast(bone->Position(), -kUp, ragdollInAirRaycastLength, kGroundMask).has_value();
    });
}

// The stun wears off on the ground alone. In the air the remaining time stands still, so a bean
// thrown far does not begin to get up in flight.
void Character::CountDownStun() {
    if (!IsRagdollOnGround()) {
        if (atLeastOneFrameOnGround) OnCharacterLeftGround();
        return;
    }
    if (!atLeastOneFrameOnGround) OnCharacterLandedOnGround();
    ragdollEndTime -= Time::Delta();
    if (ragdollEndTime <= 0) ExitRagdoll();
}

void Character::ExitRagdoll() {
    if (state == State::Dead) return;
    // Both the helper and the turn to face forward get this duration, so the bean is upright and
    // straight at about the same time.
    const float duration = GetRagdollStandupTime(successiveRagdollCount);
    ragdollHelper->SetRagdolled(false, duration, [this] { ExitRagdollComplete(); }, {}, false);
    animator->SetFloat("Speed", 0);
    if (!hasFinished) {
        returnToNoRotationRoutine.Stop();
        returnToNoRotationRoutine = StartMishap(ReturnToNoRotation(duration));
    }
    ToggleGameplayColliders(true);
    // The cooldown starts as the bean begins to rise. Until it ends, EnterRagdoll refuses callers
    // that do not ignore it.
    ragdollCooldownEndTime = Time::Now() + forceBasedRagdollCooldown;
    SetInterpolated(true);
    state = State::ExitingStunned;
}

void Character::ExitRagdollComplete() {
    // The bean can still fall off the course while it gets up, and a dead one must not be set back
    // to Alive.
    if (state == State::Dead) return;
    if (state != State::Cannon) state = State::Alive;  // It may have got up in a cannon's mouth.
    // Run works from position, which has not followed the bean since it went limp. A stale value
    // would probe the ground in the wrong place and, without physics, throw the bean back.
    position = Owner().Position();
    falling = false;
    fallStartTime = -1;
    rigidbody->SetFrozen(Freeze::PositionY, false);
    EnableLimbColliders(false);
    StartMishap(BlockShovesPostGetUp());
}

Routine Character::ReturnToNoRotation(float duration) {
    const float start = Time::Now(), startYaw = Owner().Euler().y;
    while (Time::Now() < start + duration) {
        Face(AngleAxis(LerpAngle(startYaw, 0, (Time::Now() - start) / duration), kUp));
        // Set anew in each frame, so the bean comes out of the turn heading straight down the
        // course and not where it was going before the knock.
        targetDirection = moveDir = Vec2(0, 1);
        co_await NextFrame();
    }
    Face(kNoRotation);
    ToggleRagdollColliders(false);
}

Routine Character::BlockShovesPostGetUp() {
    // Keeps this bean from starting a shove. It does not protect it, as MayBeShoved turns away
    // beans that are Shoving, not those on cooldown.
    shoveState = ShoveState::OnCooldown;
    co_await Seconds(shovePostStunnedWait);
    shoveState = ShoveState::NotShoving;
}

float Character::GetRagdollTimeReductionMultiplier(int count) const {
    if (count <= 0) return 1;
    // With a multiplier of 0.5 and a floor of 0.2, counts 1, 2 and 3 give 0.5, 0.25 and 0.2, so
    // repeated knocks cost less but never nothing while the floor is above zero.
    return std::max<float>(std::pow(successiveRagdollTimeReductionMultiplier, count),
                           lowestRagdollTimeReductionMultiplier);
}

float Character::GetRagdollStandupTime(int count) const {
    return getUpFromRagdollDuration * GetUpgradeMultiplier(UpgradeTypes::RagdollRecoverySpeed) *
           GetRagdollTimeReductionMultiplier(count);
}
