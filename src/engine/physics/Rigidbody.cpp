/*
 * Moves an object by simulation, or tracks it where the game moves it if it is kinematic. Calls
 * from the game gather speed, acceleration and the stirred_ mark; PrepareStep turns them into one
 * step's motion for the simulated body, and FinishStep takes pose and motion back. While pose_ and
 * previousPose_ are the last two steps, shownPose_ is what the object was last given. An object
 * found elsewhere was moved from outside, and AdoptOutsideMove carries the other poses along.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(Rigidbody);

namespace {

constexpr float kFastestSpin = 25;  // Radians a second; a joint cannot hold a limb that turns much faster.

/// One for each of three axes, counted from `x`, that is not frozen.
Vec3 Freedom(Freeze constraints, Freeze x) {
    // The flags for y and z must be the next two bits after x. With y alone frozen the result is
    // (1, 0, 1), a factor that clears speed along y.
    const auto isFree = [&](int axis) { return !HasAny(constraints, Freeze(static_cast<int>(x) << axis)); };
    return Vec3(isFree(0), isFree(1), isFree(2));
}

bool IsSamePiece(const BodyPiece& piece, const Shape& shape, const Pose& pose) {
    // Allows 1 cm and about 1.6 degrees of difference, so that rounding does not remake the body.
    // The dot product loses its sign because a rotation and its negative are the same.
    return piece.shape == shape && SquaredLength(piece.pose.position - pose.position) < 1e-4f &&
           std::abs(glm::dot(piece.pose.rotation, pose.rotation)) > 0.9999f;
}

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(mass, inertiaScale, drag, angularDrag, useGravity, gravityScale, interpolate, constraints);
    fields.Property<&Rigidbody::IsKinematic, &Rigidbody::SetKinematic>("kinematic");
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) != kinematic) ComeToRest();
}

void Rigidbody::SetFrozen(Freeze axes, bool frozen) {
    constraints = frozen ? constraints | axes : constraints & Freeze(~static_cast<int>(axes));
}

Vec3 Rigidbody::CenterOfMass() const {
    Bounds all;
    // Bodies further down may own some of these colliders, hence the test of AttachedBody. The
    // result is the middle of their common box, not weighted by mass.
    for (const Ref<Collider> collider : Owner().FindAllInChildren<Collider>())
        if (collider->IsLive() && !collider->isZone && collider->AttachedBody() == this)
            all.Add(collider->WorldBounds());
    return all.IsEmpty() ? Owner().Position() : all.Center();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (kinematic_) return;
    motion_.linear = velocity;
    stirred_ = true;
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (kinematic_) return;
    motion_.angular = glm::radians(degreesPerSecond);
    stirred_ = true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsDynamic()) return;
    // With mass 2 and steps of 0.02 s, 10 as a Force adds 0.1 metres a second over the next step;
    // as an Impulse it adds 5 at once.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
    stirred_ = true;
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? acceleration_ : motion_.linear) += force;
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    const Vec3 away = CenterOfMass() - center;
    // Falls off evenly: 1 m away within a radius of 4 leaves 0.75. Lift tilts the push without
    // changing this.
    const float strength = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    const Vec3 direction = Normalized(away + kUp * lift);
    AddForce((direction == Vec3(0) ? kUp : direction) * force * strength, mode);
}

void Rigidbody::OnActivated() {
    ComeToRest();
    PhysicsWorld::Add(*this);
}

void Rigidbody::OnDeactivated() {
    ComeToRest();
    PhysicsWorld::Remove(*this);
}

const Rigidbody& Rigidbody::Outermost() const {
    const Rigidbody* above = Owner().Parent() ? Owner().Parent()->FindInParents<Rigidbody>() : nullptr;
    return above ? above->Outermost() : *this;
}

void Rigidbody::ComeToRest() {
    motion_ = {};
    acceleration_ = Vec3(0);
    pose_ = previousPose_ = shownPose_ = Pose::Of(Owner());
    track_.Reset(pose_);
    // The next PrepareStep of a dynamic body builds a new one from this pose.
    simulated_.reset();
}

void Rigidbody::AdoptOutsideMove() {
    const Pose now = Pose::Of(Owner());
    if (now == shownPose_) return;
    stirred_ = true;
    const Vec3 shift = now.position - shownPose_.position;
    const Quat turn = now.rotation * glm::conjugate(shownPose_.rotation);
    // Shown at x 1.5 between 1 and 2, a body moved to 11.5 goes on between 11 and 12. A pose equal
    // to the shown one takes the new pose as it is, free of rounding.
    for (Pose* pose : {&pose_, &previousPose_})
        *pose = *pose == shownPose_ ? now : Pose{pose->position + shift, glm::normalize(turn * pose->rotation)};
    shownPose_ = now;
}

void Rigidbody::PrepareStep(float progress) {
    const float levelSpeedLimit = std::exchange(levelSpeedLimit_, kNoLimit);
    if (kinematic_) return track_.BeginStep(Pose::Of(Owner()), progress);

    AdoptOutsideMove();
    const Vec3 pull = useGravity ? PhysicsSettings::Get().gravity * gravityScale : Vec3(0);
    // Worked out before the line that combines them, where a true stirred_ would skip the exchange
    // and leave pull_ stale.
    const bool pulledAnew = std::exchange(pull_, pull) != pull;
    const bool heldAnew = std::exchange(heldBy_, constraints) != constraints;
    const bool stirred = std::exchange(stirred_, false) || pulledAnew || heldAnew;
    const bool remade = !simulated_ || !IsMadeOfItsColliders();
    if (remade) simulated_ = std::make_shared<SimulatedBody>(MakeRecipe(), pose_);
    colliders_.clear();
    if (!remade) {
        if (stirred) simulated_->Wake();
        // Leaves before Accelerate, or gravity would build up speed in a body at rest.
        if (simulated_->IsAsleep()) return;
    }
    Accelerate(levelSpeedLimit);
    simulated_->SetFreedom(Freedom(constraints, Freeze::PositionX), Freedom(constraints, Freeze::RotationX));
    simulated_->Set(pose_, motion_);
}

void Rigidbody::Accelerate(float levelSpeedLimit) {
    const float step = Time::kFixedDelta;
    acceleration_ += pull_;
    motion_.linear += std::exchange(acceleration_, Vec3(0)) * step;
    // A drag of 1 over 0.02 s keeps 98 percent of the speed. Frozen axes are cleared after the
    // pull is added, so gravity cannot leak into them.
    motion_.linear *= glm::exp(-drag * step) * Freedom(constraints, Freeze::PositionX);
    // Limits x and z only, so falling is not slowed.
    const Vec2 level = ClampLength(Vec2(motion_.linear.x, motion_.linear.z), levelSpeedLimit);
    motion_.linear = {level.x, motion_.linear.y, level.y};
    motion_.angular *= std::exp(-angularDrag * step) * Freedom(constraints, Freeze::RotationX);
    motion_.angular = ClampLength(motion_.angular, kFastestSpin);
}

CollisionFilter Rigidbody::FilterOfColliders() const {
    CollisionFilter filter;
    for (const Collider* collider : colliders_) {
        filter.layers |= collider->filter_.layers;
        filter.meets |= collider->filter_.meets;
        filter.family = collider->filter_.family;
    }
    return filter;
}

// Compares in place: most steps find the body as it was, and building a recipe only to compare it would be wasted.
bool Rigidbody::IsMadeOfItsColliders() const {
    const SimulatedBody::Recipe& made = simulated_->GetRecipe();
    if (made.mass != mass || made.filter != FilterOfColliders() || made.pieces.size() != colliders_.size())
        return false;
    // After AdoptOutsideMove, shownPose_ is where the object stands, so the colliders' world poses
    // are measured from it, even while pose_ lies ahead.
    const Pose toLocal = shownPose_.Inverse();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const Collider::Placement& placed = colliders_[i]->Placed();
        if (!IsSamePiece(made.pieces[i], placed.shape, toLocal * placed.pose)) return false;
    }
    return true;
}

SimulatedBody::Recipe Rigidbody::MakeRecipe() const {
    SimulatedBody::Recipe recipe{.filter = FilterOfColliders(), .mass = mass, .inertiaScale = inertiaScale};
    const Pose toLocal = shownPose_.Inverse();
    recipe.pieces.reserve(colliders_.size());
    for (Collider* collider : colliders_) {
        const Collider::Placement& placed = collider->Placed();
        recipe.pieces.push_back({collider, placed.shape, toLocal * placed.pose});
        // Each adds its share of the average: 0.2 and 0.6 add 0.1 and 0.3.
        recipe.friction += collider->friction / colliders_.size();
        recipe.bounciness += collider->bounciness / colliders_.size();
    }
    return recipe;
}

void Rigidbody::FinishStep() {
    motion_ = simulated_->CurrentMotion();
    previousPose_ = std::exchange(pose_, simulated_->CurrentPose());
    Show(pose_);
    pose_ = shownPose_;
}

void Rigidbody::Show(const Pose& pose) {
    Owner().SetPose(pose.position, pose.rotation);
    // Read back rather than copied, as the object may hold a slightly rounded pose. Comparisons
    // with shownPose_ are exact, so the difference would pass for an outside move and wake the
    // body.
    shownPose_ = Pose::Of(Owner());
}
