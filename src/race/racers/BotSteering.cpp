/*
 * Works out where a bot runs. GetTargetDirection starts from the way to the next waypoint, adds a
 * pull toward aggressionTarget, and lets obstacles and then walls push the result aside. The
 * target comes from a routine that runs at its own slower pace. Steering is flat: the y of a Vec2
 * here is the z of the world, which is forward.
 */
#include "race/racers/Bot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/SavedAnimCurve.h"
#include "race/obstacles/ActivateRigidbodyOnCollision.h"
#include "race/racers/Player.h"
#include "race/stages/FinishLine.h"

namespace {

Vec2 Flat(Vec3 vector) { return {vector.x, vector.z}; }

/// Loose props are for running through.
bool IsWorthAvoiding(const Collider& collider) {
    const Rigidbody* body = collider.AttachedBody();
    if (!body) return false;
    // A tagged body counts even when physics moves it. Others count only if kinematic and without
    // ActivateRigidbodyOnCollision.
    return body->Owner().tag == Consts::triggerRagdollTag ||
           (body->IsKinematic() && !body->Owner().Find<ActivateRigidbodyOnCollision>());
}

}  // namespace

Vec2 Bot::GetTargetDirection(float& length) {
    length = debugStopped || hasFinished ? 0 : 1;
    if (length == 0) return Vec2(0);

    const Vec3 toWaypoint = NextWaypoint() - position;
    Vec2 steering = Flat(toWaypoint);
    // The state is checked again because the target may have died since it was chosen.
    if (aggressionTarget && aggressionTarget->state == State::Alive)
        steering += Flat(Normalized(aggressionTarget->position - position)) * aggressionValue;

    const Vec3 heading = Normalized(toWaypoint);
    steering = AvoidWalls(AvoidObstacles(steering, heading), heading);
    // The pushes may have turned the bot back. With a minimum of 0.5, a steering of (1, -0.4)
    // becomes (1, 0.5), so it slides sideways while still advancing.
    steering.y = std::max(steering.y, minAvoidanceForwardMovement);
    return Normalized(steering);
}

Vec3 Bot::NextWaypoint() const {
    if (currentPathIndex < std::ssize(path.path))
        return {path.path[currentPathIndex].x, position.y, path.path[currentPathIndex].y};

    const FinishLine& finish = *FinishLine::instance;
    const Vec3 line = finish.Owner().Position();
    // A bot within the line's width runs straight on, and one outside it heads for the nearer end.
    // The extra metre keeps the goal ahead until the line is crossed.
    return {std::clamp(position.x, line.x - finish.halfWidth, line.x + finish.halfWidth), position.y, line.z + 1};
}

float Bot::LeadOverPlayer() const { return position.z - ManagersMaster::Player->position.z; }

Vec2 Bot::AvoidObstacles(Vec2 steering, Vec3 heading) const {
    const float wariness = rubberBandAvoidance->Evaluate(LeadOverPlayer()) + difficultyAvoidanceValue;
    // Each hit bends the steering that the next one starts from, so the order of the probes
    // matters.
    for (const Vec3 direction : {heading, rightAICheck * heading, leftAICheck * heading})
        if (const auto hit = Probe(direction, Consts::defaultLayer); hit && IsWorthAvoiding(*hit->collider))
            steering = ShyFrom(*hit, steering, wariness);
    return steering;
}

Vec2 Bot::AvoidWalls(Vec2 steering, Vec3 heading) const {
    constexpr float kFlattestWall = 0.1f;
    auto hit = Physics::Raycast(stuckCheckStart(), heading, wallAvoidanceCheckDistance, kGroundMask);
    // The sphere is wider than the ray and catches edges that the ray slips past.
    if (!hit) hit = Probe(heading, kGroundMask);
    // A ramp of 45 degrees has a normal.y of about 0.71 and is run up; a wall has about 0.
    return hit && hit->normal.y < kFlattestWall ? ShyFrom(*hit, steering, wallAvoidanceStrength) : steering;
}

// It starts a little behind, so as to notice what the bot is already touching.
std::optional<RayHit> Bot::Probe(Vec3 direction, int layers) const {
    return Physics::SphereCast(stuckCheckStart() - direction * 0.1f, wallAvoidanceRadius, direction,
                               wallAvoidanceCheckDistance, layers);
}

Vec2 Bot::ShyFrom(const RayHit& hit, Vec2 steering, float weight) const {
    // Scaling the steering to length 1 first makes the weight relative: at 2, the push can outvote
    // it.
    return Normalized(steering) + Flat(Normalized(stuckCheckStart() - hit.point)) * weight;
}

Routine Bot::KeepChoosingTargets() {
    for (;; co_await Seconds(updateTargetFrequency)) aggressionTarget = NearestRacerAhead();
}

Character* Bot::NearestRacerAhead() const {
    const auto distanceTo = [&](const Character& racer) { return SquaredLength(racer.position - position); };
    Character* nearest = nullptr;
    for (const Ref<Character> racer : activeCharacters) {
        // A racer exactly level still qualifies. A bot in the lead finds nobody, and the null
        // drops the pull.
        if (racer.Get() == this || racer->state != State::Alive || racer->position.z < position.z) continue;
        if (!nearest || distanceTo(*racer) < distanceTo(*nearest)) nearest = racer.Get();
    }
    return nearest;
}
