/*
 * Keeps each collider's shape in step with its object and prepares it for simulation. Placed()
 * caches the shape, pose and bounds until the object's pose version changes. In each step
 * PrepareStep() comes first: it finds the body and filter, then either hands the collider to a
 * dynamic body or lets it follow its own track as a separate solid. FinishStep() then records the
 * end pose and the bounds of the step, which the next PrepareStep() compares against.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(CylinderCollider);
REGISTER_TYPE(ConvexCollider);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(center, isZone, friction, bounciness);
}

Rigidbody* Collider::AttachedBody() const { return Owner().FindInParents<Rigidbody>(); }

Vec3 Collider::ClosestPoint(Vec3 point) {
    const Placement& placed = Placed();
    // The point is measured as a sphere of no radius. A distance of zero or less means that it
    // touches or lies inside, and it is returned unchanged.
    const Gap gap = Shape::Sphere(0).GapTo({point}, placed.shape, placed.pose);
    return gap.distance > 0 ? gap.point : point;
}

void Collider::OnActivated() {
    // Dropping the old shape makes Place() build a new one, which picks up measures changed while
    // inactive.
    placement_ = {};
    placedVersion_ = bodyVersion_ = 0;
    // Starts the track afresh, so that the first step does not run from where the collider was
    // last active.
    track_.Reset(Placed().pose);
    PhysicsWorld::Add(*this);
}

void Collider::OnDeactivated() {
    solid_.reset();
    PhysicsWorld::Remove(*this);
}

void Collider::Place() {
    const SceneObject& owner = Owner();
    const Vec3 scale = glm::abs(owner.WorldScale());
    // Moving and turning reuse the shape. It is rebuilt when the scale has changed by more than
    // about 0.001 in length, since the limit is squared.
    if (!placement_.shape.Native() || SquaredLength(scale - shapeScale_) > 1e-6f)
        placement_.shape = MakeShape(shapeScale_ = scale);
    placement_.pose = {owner.PointToWorld(center), owner.Rotation() * Orientation()};
    placement_.bounds = placement_.shape.BoundsAt(placement_.pose);
    placedVersion_ = owner.PoseVersion();
}

void Collider::FindBody() {
    body_ = AttachedBody();
    bodyVersion_ = Owner().PoseVersion();
    // Colliders beneath the same outermost body share a family, even when their nearest bodies
    // differ; scenery has none.
    filter_.family = body_ ? &body_->Outermost() : nullptr;
}

void Collider::PrepareStep(float progress) {
    // The search climbs the parents, so it is repeated only after the pose version has changed.
    if (bodyVersion_ != Owner().PoseVersion()) FindBody();
    filter_.layers = LayerMask::Only(Owner().Layer()).bits;
    filter_.meets = PhysicsSettings::Get().LayersMetBy(Owner().Layer()).bits;

    const Pose& pose = Placed().pose;
    carried_ = body_ && body_->IsDynamic();
    // A dynamic body decides where its colliders go, so the track merely holds the present pose.
    // Zones are not added to the body, as they must not give it substance.
    if (carried_) {
        track_.Reset(pose);
        if (!isZone) body_->colliders_.push_back(this);
    } else {
        track_.BeginStep(pose, progress);
    }
    stepStart_ = track_.StepStart();

    if (carried_ || isZone)
        solid_.reset();
    else
        FollowTrack();
}

void Collider::FollowTrack() {
    // A changed filter or shape needs a new solid; a change of pose is passed on through Set().
    const bool outdated = !solid_ || solid_->GetRecipe().filter != filter_ ||
                          solid_->GetRecipe().pieces.front().shape != placement_.shape;
    if (outdated) {
        const SimulatedBody::Recipe recipe{
            .pieces = {{this, placement_.shape}}, .filter = filter_, .friction = friction, .bounciness = bounciness};
        solid_ = std::make_unique<SimulatedBody>(recipe, stepStart_);
    }
    // stepEnd_ still belongs to the previous step here. Still means no speed, and one pose at the
    // last end, this start and this end.
    const bool still = track_.Speed() == Motion{} && stepStart_ == track_.StepEnd() && stepStart_ == stepEnd_;
    // The first still step calls Set() once more, which passes on the zero speed; later ones leave
    // the solid alone.
    if (outdated || !still || !resting_) solid_->Set(stepStart_, track_.Speed());
    resting_ = still;
}

void Collider::FinishStep() {
    const Placement& placed = Placed();
    // A carried collider's end is read from its object after the step, while the others end where
    // their track planned.
    stepEnd_ = carried_ ? placed.pose : track_.StepEnd();
    if (carried_) track_.Reset(stepEnd_);
    stepBounds_ = stepEnd_ == placed.pose ? placed.bounds : placed.shape.BoundsAt(stepEnd_);
    // Takes in both ends of the step, so the bounds cover where the collider was as well as where
    // it is.
    if (stepStart_ != stepEnd_) stepBounds_.Add(placed.shape.BoundsAt(stepStart_));
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    FIELDS(size);
}

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size * scale); }

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    FIELDS(radius);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot be squashed, so the largest scale counts: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    return Shape::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

void RoundCollider::Describe(Fields<RoundCollider>& fields) {
    fields.Inherit<Collider>();
    FIELDS(radius, height, axis);
}

Shape RoundCollider::MakeShape(Vec3 scale) const {
    // The other two axes share one radius, so the larger of their scales counts. With axis Y,
    // radius 0.5, height 2 and scale (1, 3, 2), the radius becomes 1 and the height 6.
    const int along = static_cast<int>(axis);
    return MakeUpright(radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), height * scale[along]);
}

Quat RoundCollider::Orientation() const {
    // MakeUpright() builds along Y. A quarter turn about z lays that along X, and one about x lays
    // it along Z.
    return axis == Axis::Y ? kNoRotation : AngleAxis(90, axis == Axis::X ? kForward : kRight);
}

Shape CapsuleCollider::MakeUpright(float scaledRadius, float scaledHeight) const {
    return Shape::Capsule(scaledRadius, scaledHeight);
}

Shape CylinderCollider::MakeUpright(float scaledRadius, float scaledHeight) const {
    return Shape::Cylinder(scaledRadius, scaledHeight);
}

void ConvexCollider::Describe(Fields<ConvexCollider>& fields) {
    fields.Inherit<Collider>();
    FIELDS(points);
}

Shape ConvexCollider::MakeShape(Vec3 scale) const {
    // The shape is first made during activation, so an empty hull fails there, with the object's
    // path in the message.
    if (points.empty()) throw std::runtime_error(fmt::format("The hull of '{}' has no points", Owner().Path()));
    std::vector<Vec3> scaled = points;
    for (Vec3& point : scaled) point *= scale;
    return Shape::Hull(scaled);
}
