#include "race/bean/RacerFlair.h"

#include "engine/animation/Ease.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "events/palettes/RendererCollection.h"
#include "foundation/ManagersMaster.h"
#include "race/bean/MaterialFlash.h"
#include "race/bean/RagdollHelper.h"
#include "race/racers/Player.h"

REGISTER_TYPE(RacerFlair);

namespace {

constexpr float kRunningSpeed = 2;       // Metres a second.
constexpr float kStarsOverHead = 0.35f;  // Metres.
constexpr float kStarsTurnRate = 300;    // Degrees a second.
constexpr float kLongestFall = 0.5f;     // Seconds in the air, which squash a landing fully.
constexpr float kShortestFall = 0.12f;   // Seconds; a seam or a step squashes nothing.

// A standing bean, in metres about its middle, as the camera sees it. Its arms may stray out of this: a racer that
// only brushes the player's bean with a hand need not fade.
constexpr float kBeanHalfWidth = 0.45f;
constexpr float kBeanHalfHeight = 0.8f;
constexpr float kNearLens = 4;        // Metres: a racer this close fills too much of the picture to be left solid.
constexpr float kNearer = 0.15f;      // Metres nearer the camera than the player's bean: less is shoulder to shoulder.
constexpr float kFadedMargin = 0.3f;  // Metres clear of the player's bean that a faded racer must be to come back.

Vec3 MiddleOf(const Character& bean) {
    const bool isUpright = bean.state == Character::State::Alive || bean.state == Character::State::Podium;
    return isUpright || !bean.ragdollHelper ? bean.Owner().Position() + kUp * kBeanHalfHeight
                                            : bean.ragdollHelper->GetAveragePosition();
}

struct Outline {
    Vec2 min, max;  // Screen pixels.
    float depth;    // Metres in front of the camera.
};

Outline OutlineOf(const Camera& camera, Vec3 middle, float margin) {
    const Vec3 corner = camera.Owner().Right() * (kBeanHalfWidth + margin) + kUp * (kBeanHalfHeight + margin);
    const Vec3 low = camera.WorldToScreen(middle - corner), high = camera.WorldToScreen(middle + corner);
    return {Vec2(low), Vec2(high), camera.WorldToScreen(middle).z};
}

}  // namespace

void RacerFlair::Describe(Fields<RacerFlair>& fields) {
    FIELDS(racer, leanPerSlip, leanPerHeading, steepestLean, leanRate, dust, puff, dizzy, arrival, popDuration,
           landingSquash, squashDuration, seeThroughOpacity, seeThroughTime);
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
    FadeOutOfTheWay();

    // Turning the holder would drag the limbs of a tumbling bean about.
    if (racer->rigidbody->IsKinematic() && !alive) return;
    lean_ = Lerp(lean_, running ? WantedLean() : 0, 1 - std::exp(-leanRate * Time::Delta()));
    Owner().SetLocalEuler({0, 0, -lean_});
}

void RacerFlair::OnDeactivated() {
    lean_ = 0;
    ShowSeeThrough(seeThrough_ = 0);
    Owner().SetLocalRotation(kNoRotation);
    Owner().SetLocalScale(Vec3(1));
}

float RacerFlair::WantedLean() const {
    const Vec3 velocity = racer->rigidbody->Velocity();
    const float heading = glm::degrees(std::atan2(velocity.x, velocity.z));
    const float slip = DeltaAngle(heading, racer->Owner().Euler().y);
    return std::clamp(slip * leanPerSlip + heading * leanPerHeading, -steepestLean, steepestLean);
}

// Back at the start, a bean could be taken for one that was always there: it arrives in a flash, with a ring on the
// floor, and springs up to its full size.
Routine RacerFlair::PopIn() {
    puff->Play();
    arrival->Play();
    racer->materialFlash->Flash(popDuration);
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

// Nothing may hide the player's own bean for long: a racer that comes between it and the camera, or close in front of
// the lens, fades until it is well clear again.
bool RacerFlair::IsInTheWay() const {
    const Camera* camera = Camera::Main();
    const Character* player = ManagersMaster::Player.Get();
    if (!camera || !player || racer->isPlayer() || racer->state == Character::State::Podium) return false;
    const float margin = IsSeeThrough() ? kFadedMargin : 0;
    const Outline other = OutlineOf(*camera, MiddleOf(*racer), margin);
    if (other.depth < kNearLens) return other.depth > -kBeanHalfHeight;  // Wholly behind the lens, it is not seen.
    const Outline bean = OutlineOf(*camera, MiddleOf(*player), 0);
    return other.depth < bean.depth - kNearer + margin && other.min.x < bean.max.x && bean.min.x < other.max.x &&
           other.min.y < bean.max.y && bean.min.y < other.max.y;
}

void RacerFlair::FadeOutOfTheWay() {
    const float wanted = IsInTheWay() ? 1 : 0;
    if (wanted == seeThrough_) return;
    // It clears the view at once, and settles back without a blink.
    const float time = wanted > seeThrough_ ? seeThroughTime : 2 * seeThroughTime;
    seeThrough_ = MoveTowards(seeThrough_, wanted, Time::Delta() / time);
    ShowSeeThrough(seeThrough_);
}

void RacerFlair::ShowSeeThrough(float amount) {
    if (!racer || !racer->art) return;
    const float opacity = Lerp(1.0f, seeThroughOpacity, amount);
    for (const Ref<Renderer> renderer : racer->art->Get<RendererCollection>().allRends)
        renderer->color = renderer->color.WithAlpha(opacity);
}
