#include "race/bean/RacerFlair.h"

#include "engine/animation/Ease.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "race/bean/RagdollHelper.h"

REGISTER_TYPE(RacerFlair);

namespace {

constexpr float kRunningSpeed = 2;       // Metres a second.
constexpr float kStarsOverHead = 0.35f;  // Metres.
constexpr float kStarsTurnRate = 300;    // Degrees a second.
constexpr float kLongestFall = 0.5f;     // Seconds in the air, which squash a landing fully.
constexpr float kShortestFall = 0.12f;   // Seconds; a seam or a step squashes nothing.

}  // namespace

void RacerFlair::Describe(Fields<RacerFlair>& fields) {
    FIELDS(racer, leanPerSlip, leanPerHeading, steepestLean, leanRate, dust, puff, dizzy, popDuration, landingSquash,
           squashDuration);
}

void RacerFlair::LateTick() {
    using State = Character::State;
    const bool alive = racer->state == State::Alive, dead = racer->state == State::Dead;
    const bool grounded = racer->atLeastOneFrameOnGround;
    const bool running = alive && grounded && glm::length(racer->rigidbody->Velocity()) > kRunningSpeed;
    dust->emissionEnabled = running;
    dizzy->emissionEnabled = racer->dazed && (racer->state == State::Stunned || racer->state == State::ExitingStunned);
    if (dizzy->emissionEnabled) {
        dizzy->Owner().SetPosition(racer->ragdollHelper->head->Position() + kUp * kStarsOverHead);
        dizzy->Owner().SetEuler({0, Time::Now() * kStarsTurnRate, 0});
    }
    const bool wasGrounded = std::exchange(wasGrounded_, grounded);
    if (wasGrounded && !grounded) leftGround_ = Time::Now();
    if (!wasGrounded && grounded && alive) {
        puff->Play();
        const float fall = Time::Now() - leftGround_;
        if (fall > kShortestFall) {
            shaping_.Stop();
            shaping_ = StartRoutine(Squash(std::min(fall / kLongestFall, 1.0f) * landingSquash));
        }
    }
    if (std::exchange(wasDead_, dead) && alive) {
        shaping_.Stop();
        shaping_ = StartRoutine(PopIn());
    }

    // Turning the holder would drag the limbs of a tumbling bean about.
    if (racer->rigidbody->IsKinematic() && !alive) return;
    lean_ = Lerp(lean_, running ? WantedLean() : 0, 1 - std::exp(-leanRate * Time::Delta()));
    Owner().SetLocalEuler({0, 0, -lean_});
}

void RacerFlair::OnDeactivated() {
    lean_ = 0;
    Owner().SetLocalRotation(kNoRotation);
    Owner().SetLocalScale(Vec3(1));
}

float RacerFlair::WantedLean() const {
    const Vec3 velocity = racer->rigidbody->Velocity();
    const float heading = glm::degrees(std::atan2(velocity.x, velocity.z));
    const float slip = DeltaAngle(heading, racer->Owner().Euler().y);
    return std::clamp(slip * leanPerSlip + heading * leanPerHeading, -steepestLean, steepestLean);
}

Routine RacerFlair::PopIn() {
    puff->Play();
    const float start = Time::Now();
    while (Time::Now() < start + popDuration && racer->state == Character::State::Alive) {
        const float growth = Eased(Ease::OutBack, (Time::Now() - start) / popDuration);
        Owner().SetLocalScale(Vec3(LerpUnclamped(0.2f, 1.0f, growth)));
        co_await NextFrame();
    }
    Owner().SetLocalScale(Vec3(1));
}

// Flattens and widens at once, keeping its bulk, then springs back through a little stretch.
Routine RacerFlair::Squash(float share) {
    const float start = Time::Now();
    while (Time::Now() < start + squashDuration && racer->state == Character::State::Alive) {
        const float squash = share * (1 - Eased(Ease::OutBack, (Time::Now() - start) / squashDuration));
        Owner().SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2});
        co_await NextFrame();
    }
    Owner().SetLocalScale(Vec3(1));
}
