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
    const auto isFree = [&](int axis) { return !HasAny(constraints, Freeze(static_cast<int>(x) << axis)); };
    return Vec3(isFree(0), isFree(1), isFree(2));
}

bool IsSamePiece(const BodyPiece& a, const BodyPiece& b) {
    return a.shape == b.shape && SquaredLength(a.pose.position - b.pose.position) < 1e-4f &&
           std::abs(glm::dot(a.pose.rotation, b.pose.rotation)) > 0.9999f;
}

bool IsSameBody(const SimulatedBody::Recipe& a, const SimulatedBody::Recipe& b) {
    return a.mass == b.mass && a.filter == b.filter && std::ranges::equal(a.pieces, b.pieces, IsSamePiece);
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
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
    stirred_ = true;
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? acceleration_ : motion_.linear) += force;
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    const Vec3 away = CenterOfMass() - center;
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
    simulated_.reset();
}

void Rigidbody::AdoptOutsideMove() {
    const Pose now = Pose::Of(Owner());
    if (now == shownPose_) return;
    stirred_ = true;
    const Vec3 shift = now.position - shownPose_.position;
    const Quat turn = now.rotation * glm::conjugate(shownPose_.rotation);
    for (Pose* pose : {&pose_, &previousPose_})
        *pose = *pose == shownPose_ ? now : Pose{pose->position + shift, glm::normalize(turn * pose->rotation)};
    shownPose_ = now;
}

void Rigidbody::PrepareStep(float progress) {
    if (kinematic_) return track_.BeginStep(Pose::Of(Owner()), progress);

    AdoptOutsideMove();
    const Vec3 pull = useGravity ? PhysicsSettings::Get().gravity * gravityScale : Vec3(0);
    const bool pulledAnew = std::exchange(pull_, pull) != pull;
    const bool heldAnew = std::exchange(heldBy_, constraints) != constraints;
    const bool stirred = std::exchange(stirred_, false) || pulledAnew || heldAnew;
    SimulatedBody::Recipe recipe = MakeRecipe();
    colliders_.clear();
    if (!simulated_ || !IsSameBody(simulated_->GetRecipe(), recipe)) {
        simulated_ = std::make_shared<SimulatedBody>(std::move(recipe), pose_);
    } else {
        if (stirred) simulated_->Wake();
        if (simulated_->IsAsleep()) return;
    }
    Accelerate();
    simulated_->SetFreedom(Freedom(constraints, Freeze::PositionX), Freedom(constraints, Freeze::RotationX));
    simulated_->Set(pose_, motion_);
}

void Rigidbody::Accelerate() {
    const float step = Time::kFixedDelta;
    acceleration_ += pull_;
    motion_.linear += std::exchange(acceleration_, Vec3(0)) * step;
    motion_.linear *= glm::exp(-drag * step) * Freedom(constraints, Freeze::PositionX);
    motion_.angular *= std::exp(-angularDrag * step) * Freedom(constraints, Freeze::RotationX);
    motion_.angular = ClampLength(motion_.angular, kFastestSpin);
}

SimulatedBody::Recipe Rigidbody::MakeRecipe() const {
    SimulatedBody::Recipe recipe{.mass = mass, .inertiaScale = inertiaScale};
    const Pose toLocal = shownPose_.Inverse();
    recipe.pieces.reserve(colliders_.size());
    for (Collider* collider : colliders_) {
        const Collider::Placement& placed = collider->Placed();
        recipe.pieces.push_back({collider, placed.shape, toLocal * placed.pose});
        recipe.filter.layers |= collider->filter_.layers;
        recipe.filter.meets |= collider->filter_.meets;
        recipe.filter.family = collider->filter_.family;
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
    shownPose_ = Pose::Of(Owner());
}
