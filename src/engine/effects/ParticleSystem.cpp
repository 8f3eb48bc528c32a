/*
 * Each LateTick moves the particles that are out, drops the expired, emits new ones and then
 * reports what was hit. Begin only arms the emitter, so rates and bursts first act in the next
 * LateTick. Particles live in world space, or in the object's space with `localSpace`; Spawn, Move
 * and Scale all have to agree on which. Hits gather while particles move and last until the
 * components have been told.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/effects/EffectPriority.h"
#include "engine/physics/Physics.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(ParticleSystem);

namespace {

/// An object that has gone further in one frame was put there, and leaves no particles along the way.
constexpr float kLongestStride = 3;
constexpr float kPrewarmStep = 0.05f;

// Gives each activation a seed of its own, so systems that start together do not emit alike.
RandomStream seeds;

}  // namespace

void ParticleSystem::Burst::ReadFrom(const Data& data, SceneObject*) {
    // A bare 12 is read as 12 particles at time 0, and `[0.5, 12]` as 12 at half a second.
    const Vec2 both = data.IsList() ? ReadAs<Vec2>(data) : Vec2(0, data.AsInt());
    *this = {both.x, static_cast<int>(both.y)};
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Priority(kEffectPriority);
    FIELDS(playOnActivation, loop, prewarm, duration, clock, emissionEnabled, rate, ratePerMetre, bursts, maxParticles,
           shape, radius, angle, box, localSpace, lifetime, speed, size, rotation, spin, startColor, colors, gravity,
           drag, wind, flutter, sizeOverLife, opacityOverLife, colorOverLife, model, sprite, cells, facing, stretch,
           additive, tumbles, impact, collidesWith, bounce);
    METHODS(Play, Stop, Clear, Emit);
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (!material && model) material = model->material;
    random_ = RandomStream(seeds.Bits());
    if (playOnActivation) Begin();
}

void ParticleSystem::OnDeactivated() {
    emitting_ = false;
    particles_.clear();
    lastPosition_.reset();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner().FindAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner().FindAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Owner().FindAllInChildren<ParticleSystem>()) system->particles_.clear();
}

// Nothing comes out before the end of the frame, so whoever starts an effect may still move and colour it.
void ParticleSystem::Begin() {
    if (std::exchange(emitting_, true)) return;
    time_ = owed_ = 0;
    // An empty last position marks a fresh start: LateTick may prewarm again, and no distance is
    // counted from where the object was before.
    lastPosition_.reset();
}

void ParticleSystem::Emit(int count) {
    while (count-- > 0) Spawn(Vec3(0));
}

void ParticleSystem::LateTick() {
    const float seconds = Time::Delta(clock);
    if (!IsPlaying() || seconds <= 0) return;
    // Advance fills in `lastPosition_`, so this runs once per start. A longest lifetime of 1
    // second takes about 20 steps.
    if (prewarm && emitting_ && !lastPosition_)
        for (float warmed = 0; warmed < lifetime.max; warmed += kPrewarmStep) Advance(kPrewarmStep);
    Advance(seconds);
    ReportHits();
}

void ParticleSystem::Advance(float seconds) {
    // Moving and erasing come before emitting, so new particles begin at age 0 where they were
    // placed, and the expired have made room under `maxParticles`.
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) EmitFor(seconds);
    lastPosition_ = Owner().Position();
}

void ParticleSystem::EmitFor(float seconds) {
    const float from = time_;
    time_ += seconds;
    // This last step still emits below; only later ones do not.
    if (!loop && time_ >= duration) emitting_ = false;
    // Time has already moved on, so bursts that fall due while emission is off are skipped, not
    // saved up.
    if (!emissionEnabled) return;

    for (const Burst& burst : bursts) {
        // Finds the first repeat at or after `from`. With a burst at 0.5, rounds of 2 seconds and
        // a step from 2.4 to 2.6, one round is added and the burst is due at 2.5.
        const float due =
            loop ? burst.time + std::max(0.0f, std::ceil((from - burst.time) / duration)) * duration : burst.time;
        // The end is left out, so a burst that falls exactly between two steps fires in just one
        // of them.
        if (due >= from && due < time_) Emit(burst.count);
    }

    Vec3 back = lastPosition_.value_or(Owner().Position()) - Owner().Position();
    if (glm::length(back) > kLongestStride * Owner().WorldScale().x) back = Vec3(0);
    // The fraction is carried over, or low rates would never emit: 10 a second over 0.25 seconds
    // earns 2.5, so 2 come out and 0.5 waits.
    owed_ += rate * seconds + ratePerMetre * glm::length(back);
    const int count = owed_;
    owed_ -= count;
    // Spreads them along the way the object came, so a fast one leaves a trail without clumps: 4
    // particles start at 0, 1/4, 1/2 and 3/4 of the way back.
    for (int i = 0; i < count; ++i) Spawn(back * (static_cast<float>(i) / count));
}

std::pair<Vec3, Vec3> ParticleSystem::PickStart() {
    const float around = random_.Range(0.0f, 2 * kPi), widest = glm::radians(angle);
    const Vec3 outward(std::cos(around), 0, std::sin(around));
    const auto tilted = [&](float radians) { return kUp * std::cos(radians) + outward * std::sin(radians); };
    // The square root spreads places evenly over a disc, whose area grows with the square of its
    // radius: a quarter of them fall within half the radius.
    const float share = std::sqrt(random_.Value());
    switch (shape) {
    // Place and tilt use the same share, so particles at the rim lean out the most.
    case Shape::Cone: return {outward * radius * share, tilted(widest * share)};
    case Shape::Ring: return {outward * radius, tilted(widest)};
    case Shape::Box:
        return {(Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f) * box, tilted(widest * share)};
    case Shape::Sphere: break;
    }
    const Vec3 direction = random_.OnUnitSphere();
    return {direction * radius * share, direction};
}

float ParticleSystem::Scale() const { return localSpace ? 1 : std::abs(Owner().WorldScale().x); }

void ParticleSystem::Spawn(Vec3 shift) {
    // Whatever is over the limit is dropped, not held back for later.
    if (ParticleCount() >= maxParticles) return;
    auto [position, direction] = PickStart();
    if (!localSpace) {
        position = Owner().PointToWorld(position) + shift;
        direction = Owner().Rotation() * direction;
    }
    particles_.push_back({.position = position,
                          .velocity = direction * speed.Pick(random_) * Scale(),
                          .axis = random_.OnUnitSphere(),
                          .color = colors.empty() ? startColor : startColor * random_.Pick(colors),
                          .age = 0,
                          .lifetime = lifetime.Pick(random_),
                          .size = size.Pick(random_) * Scale(),
                          .rotation = rotation.Pick(random_),
                          .spin = spin.Pick(random_),
                          .cell = random_.Range(0, static_cast<int>(cells.x * cells.y))});
}

void ParticleSystem::Move(Particle& particle, float seconds) {
    // Gravity and wind are given in world directions. For local particles the inverse rotation
    // turns them into the object's space, so down stays down when the object tilts.
    const Quat fromWorld = localSpace ? glm::conjugate(Owner().Rotation()) : kNoRotation;
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    particle.velocity -= fromWorld * kUp * (gravity * Scale() * seconds);
    // Exponential decay slows particles equally at any frame rate: two steps of 0.01 seconds
    // multiply to the same factor as one of 0.02.
    particle.velocity *= std::exp(-drag * seconds);

    Vec3 drift = wind;
    // The random axis serves as a phase, so each particle wanders its own way without further
    // random numbers or stored state.
    if (flutter != 0) drift += glm::sin(particle.axis * 40.0f + particle.age * Vec3(4.1f, 2.3f, 3.4f)) * flutter;
    const Vec3 step = (particle.velocity + fromWorld * drift * Scale()) * seconds;

    // The ray is cast in world space, so local particles never collide. A zero step has no
    // direction to cast along.
    const bool collides = impact != Impact::Pass && !localSpace && step != Vec3(0);
    const auto hit =
        collides ? Physics::Raycast(particle.position, step, glm::length(step), collidesWith) : std::nullopt;
    if (!hit) return void(particle.position += step);

    constexpr float kClearance = 0.01f;
    hits_.push_back({hit->point, hit->normal, hit->collider->Owner()});
    // Held just off the surface so that the next ray does not start on it. The rest of this step's
    // travel is given up.
    particle.position = hit->point + hit->normal * kClearance;
    // Falling at 10 onto level ground with a bounce of 0.3, it leaves upward at 3.
    particle.velocity = glm::reflect(particle.velocity, hit->normal) * bounce;
    particle.spin *= bounce;
    // Reaching its lifetime lets Advance erase it in the same step, after the hit was recorded.
    if (impact == Impact::Vanish) particle.age = particle.lifetime;
}

void ParticleSystem::ReportHits() {
    // Gathered before anyone is told, so ten particles on one object make one call. A handler may
    // destroy objects, this one included, hence the checks before each call.
    std::vector<Ref<SceneObject>> struck;
    for (const Hit& hit : hits_)
        if (std::ranges::count(struck, hit.object) == 0) struck.push_back(hit.object);
    for (const Ref<SceneObject>& other : struck)
        if (other && !IsDestroyed()) Owner().Notify([&](Component& component) { component.OnParticleHit(*other); });
    // Cleared only now, because handlers read these through HitsOn.
    hits_.clear();
}

std::vector<ParticleSystem::Hit> ParticleSystem::HitsOn(const SceneObject& other) const {
    std::vector<Hit> found;
    std::ranges::copy_if(hits_, std::back_inserter(found), [&](const Hit& hit) { return hit.object.Get() == &other; });
    return found;
}
