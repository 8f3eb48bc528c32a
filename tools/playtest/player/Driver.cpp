/*
 * Plays a round by touch, choosing a sideways slope each frame and turning it into a finger
 * position. Steer aims at the bot path a little way ahead, then tries that heading and a series of
 * swerves against moving obstacles, warning marks and the ground. The first that passes goes to
 * Drag; if none does, Lift lets go for a while. Drive wraps this in a wait for the round to begin
 * and end. Touches are sent before the frame that is to see them.
 */
#include "Driver.h"

#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/input/InputManager.h"
#include "race/racers/Player.h"
#include "race/stages/Level.h"
#include "race/stages/LevelManager.h"

namespace {

constexpr float kLookAhead = 3;       // Metres.
constexpr float kElbowRoom = 0.55f;   // Metres from the bean's axis.
constexpr float kMarkRoom = 1.6f;     // Metres from the middle of a warning mark.
constexpr float kLongestWait = 1.5f;  // Seconds, after which it runs the risk.
// Added to the slope of the path and tried in this order, so the smallest detour that works wins,
// right before left.
constexpr float kSwerves[] = {0, 0.35f, -0.35f, 0.8f, -0.8f, 1.4f, -1.4f};

/// Where the path is across the course, this far along it.
float PathX(const std::vector<Vec2>& path, float z) {
    // The binary search needs a path that is not empty and is sorted by y, its distance along the
    // course. Before the first point and after the last, x stays at the end's value. Between (0,
    // 0) and (2, 10), z = 5 gives 1.
    const auto next = std::ranges::upper_bound(path, z, {}, [](Vec2 point) { return point.y; });
    if (next == path.begin()) return path.front().x;
    if (next == path.end()) return path.back().x;
    return Lerp(next[-1].x, next->x, InverseLerp(next[-1].y, next->y, z));
}

// Bodies moved by physics and colliders with no body are ignored. MeetsObstacle relies on this
// filter when it dereferences AttachedBody.
bool IsInTheWay(const Collider& collider) {
    const Rigidbody* body = collider.AttachedBody();
    return body && body->IsKinematic();
}

/// The point that the body, going on as it is going, will have carried to `point` after this long.
Vec3 Rewound(const Rigidbody& body, Vec3 point, float seconds) {
    const Vec3 centre = body.Owner().Position(), spin = glm::radians(body.AngularVelocity());
    const float rate = glm::length(spin);
    if (rate < 0.01f) return point - body.Velocity() * seconds;
    // Spin and travel together amount to turning about a pivot beside the centre: at 2 rad/s and 4
    // m/s it lies 2 m away. Turning the point backwards about it lets the collider be tested where
    // it stands now. The early return above avoids dividing by a rate near zero.
    const Vec3 pivot = centre + glm::cross(spin, body.Velocity()) / (rate * rate);
    return pivot + glm::angleAxis(-rate * seconds, spin / rate) * (point - pivot);
}

/// Whether a run along `heading` meets any of the obstacles, if they go on as they are going.
bool MeetsObstacle(const Player& player, Vec3 heading, std::span<const Ref<Collider>> obstacles) {
    // Probes at 0.55, 1.1, 1.65, 2.2 and 2.75 m, each at the moment the bean would get there at
    // full speed.
    for (float distance = kElbowRoom; distance <= kLookAhead; distance += kElbowRoom) {
        const Vec3 chest = player.position + heading * distance + kUp * 0.8f;
        for (const Ref<Collider> obstacle : obstacles) {
            const Vec3 relative = Rewound(*obstacle->AttachedBody(), chest, distance / player.maxSpeed);
            if (glm::distance(obstacle->ClosestPoint(relative), relative) < kElbowRoom) return true;
        }
    }
    return false;
}

/// Whether it leads onto a mark that is showing. A bean that is already on one had better run on.
bool CrossesMark(const Player& player, Vec3 heading, std::span<const Ref<SceneObject>> marks) {
    return std::ranges::any_of(marks, [&](Ref<SceneObject> mark) {
        const Vec3 toMark = mark->Position() - player.position;
        // The closest point of the run to the mark, which needs a heading of unit length. A mark 2
        // m ahead and 1 m aside is passed at 1 m, inside the 1.6 m limit, so it is crossed. For a
        // mark behind, the clamp gives the bean's own position.
        const Vec3 nearest = heading * std::clamp(glm::dot(toMark, heading), 0.0f, kLookAhead);
        return mark->IsActiveInHierarchy() && glm::length(toMark) > kMarkRoom &&
               glm::distance(nearest, toMark) < kMarkRoom;
    });
}

bool HasRoom(const Player& player, Vec3 heading) {
    const Vec3 waist = player.position + kUp;
    const auto wall = Physics::SphereCast(waist, kElbowRoom * 0.7f, heading, kLookAhead / 2, Consts::wallLayer);
    // Ground is looked for 1.2, 2.1 and 3 m ahead, so a gap that starts within reach rules the
    // swerve out.
    return !wall && std::ranges::all_of(std::array{0.4f, 0.7f, 1.0f}, [&](float share) {
        return Physics::Raycast(waist + heading * kLookAhead * share, -kUp, 2.5f, Character::kGroundMask).has_value();
    });
}

}  // namespace

void Driver::Steer() {
    const Player& player = *ManagersMaster::Player;
    if (const Ref<Level> level = ManagersMaster::LevelManager()->spawnedLevel; level != level_) LookOver(level);
    const std::vector<Vec2>& path = level_->paths.at(0).path;
    const float onCourse =
        std::clamp((PathX(path, player.position.z + kLookAhead) - player.position.x) / kLookAhead, -1.5f, 1.5f);

    auto obstacles = Physics::OverlapSphere(player.position + kForward * 2.0f, kLookAhead * 2,
                                            Consts::defaultLayer | Consts::nearMissLayer);
    std::erase_if(obstacles, [](Ref<Collider> collider) { return !IsInTheWay(*collider); });

    for (const float swerve : kSwerves) {
        const Vec3 heading = Normalized(Vec3(onCourse + swerve, 0, 1));
        if (MeetsObstacle(player, heading, obstacles) || CrossesMark(player, heading, marks_)) continue;
        // The path's own heading skips this test; a detour has to show that it has ground.
        if (swerve != 0 && !HasRoom(player, heading)) continue;
        hesitation_ = 0;
        return Drag(onCourse + swerve);
    }
    // Waiting adds up over blocked frames. Past the limit the bean runs along the path until some
    // heading is clear, which sets the count back to 0.
    hesitation_ += Time::Delta();
    hesitation_ < kLongestWait ? Lift() : Drag(onCourse);
}

void Driver::LookOver(Ref<Level> level) {
    level_ = level;
    marks_.clear();
    for (const Ref<MeshRenderer> renderer : level->Owner().FindAllInChildren<MeshRenderer>())
        if (renderer->Owner().name == "Mark") marks_.emplace_back(renderer->Owner());
}

void Driver::Drag(float slope) {
    const Vec2 anchor = Vec2(Screen::Size()) * Vec2(0.5f, 0.3f);
    // The first call just puts the finger down; steering starts with the next.
    if (!std::exchange(isDown_, true)) return playtest_.Touch(TouchEvent::Kind::Down, anchor);

    const float forwardLoss = std::max(ManagersMaster::Player->lockedForwardsMaxHorizontalMovement - 1, 0.0f);
    // The more forward speed sideways input costs, the less x a slope needs: with a loss of 1,
    // slope 1 gives 0.5. The clamp keeps the square root below real.
    const float x = std::clamp(slope / (1 + forwardLoss * std::abs(slope)), -1.0f, 1.0f);
    const float fullLock = ManagersMaster::InputManager()->maxMovementDistancePercent * Screen::Size().x;
    playtest_.Touch(TouchEvent::Kind::Move, anchor + Vec2(x, std::sqrt(1 - x * x)) * fullLock);
}

void Driver::Lift() {
    if (std::exchange(isDown_, false)) playtest_.Touch(TouchEvent::Kind::Up, Vec2(0));
}

void Drive(Playtest& playtest, std::optional<float> seconds) {
    const auto isRacing = [] { return GameManager::state == GameManager::State::Gameplay; };
    if (!playtest.WaitUntil(isRacing)) Fail("no round has begun");

    Driver driver(playtest);
    // The condition doubles as the loop body: while the round runs it steers and reports false, so
    // another frame follows. Running out of time is a failure when no `seconds` were given.
    const bool hasEnded = playtest.WaitUntil([&] { return !isRacing() || (driver.Steer(), false); },
                                             seconds.value_or(Playtest::kPatience));
    if (!hasEnded && !seconds) Fail("the round does not end");
}
