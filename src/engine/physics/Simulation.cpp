#include "engine/physics/Simulation.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

namespace {

constexpr float kTouching = 0.02f;     // Metres.
constexpr float kHollowRadius = 0.2f;  // A body without solid pieces turns like a ball of this size.
// A body falls asleep once it has moved slower than this for two seconds.
constexpr float kSleepySpeed = 0.05f;  // Metres a second.
constexpr float kSleepySpin = 0.1f;    // Radians a second.

const SimulatedBody& BodyOf(const void* native) {
    return *static_cast<const SimulatedBody*>(static_cast<const btCollisionObject*>(native)->getUserPointer());
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const SimulatedBody::Recipe& a = BodyOf(first->m_clientObject).GetRecipe();
        const SimulatedBody::Recipe& b = BodyOf(second->m_clientObject).GetRecipe();
        return a.mass + b.mass > 0 && a.filter.Allows(b.filter);
    }
};

/// Bullet sets aside room for thousands of touching pairs, which fills megabytes; a race has at most two hundred, and
/// any more come from the heap.
btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return pools;
}

struct WorldParts {
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
};

/// Gravity, drag and forces are Rigidbody's business: this world only solves contacts and joints.
class BulletWorld final : WorldParts, public btDiscreteDynamicsWorld {
public:
    BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        setGravity({0, 0, 0});
        setForceUpdateAllAabbs(false);
        getPairCache()->setOverlapFilterCallback(&filter);
        m_solverInfo.m_numIterations = 20;
        // Each island on its own stops iterating once a pass changes no speed by more than a centimetre a second.
        m_solverInfo.m_minimumSolverBatchSize = 1;
        m_solverInfo.m_leastSquaresResidualThreshold = 1e-4f;
        m_solverInfo.m_restitutionVelocityThreshold = 1.5f;
        m_solverInfo.m_splitImpulsePenetrationThreshold = 0;  // Being pushed out of an overlap adds no speed.
        m_solverInfo.m_erp2 = 0.5f;
        gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::sqrt(a->getFriction() * b->getFriction());
        };
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
    }

private:
    /// Bullet would derive velocities that depend on the frame rate; ours are set with each pose.
    void saveKinematicState(btScalar) override {}
};

BulletWorld& World() {
    [[clang::no_destroy]] static BulletWorld world;
    return world;
}

/// A lone piece is the body's own shape, which is what Bullet needs to keep it from piercing floors.
Pose MassFrameOf(std::span<const BodyPiece> pieces) {
    if (pieces.empty()) return {};
    if (pieces.size() == 1) return pieces.front().pose;
    Vec3 moment(0);
    float total = 0;
    for (const BodyPiece& piece : pieces) {
        const Vec3 size = piece.shape.BoundsAt({}).Extents();
        const float volume = size.x * size.y * size.z;
        moment += piece.shape.BoundsAt(piece.pose).Center() * volume;
        total += volume;
    }
    return {moment / total};
}

Ref<Collider> ColliderOf(const SimulatedBody& body, int pieceIndex) {
    const std::vector<BodyPiece>& pieces = body.GetRecipe().pieces;
    return pieces[pieceIndex >= 0 && pieceIndex < std::ssize(pieces) ? pieceIndex : 0].collider;
}

/// The solver's own impulse explodes along a frozen axis, so a touch reports mass times closing speed.
ColliderTouch DescribeTouch(const SimulatedBody& first, const SimulatedBody& second, const btManifoldPoint& contact) {
    const Vec3 point = FromBullet(contact.getPositionWorldOnB());
    const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
    const float closing = glm::dot(second.ApproachAt(point) - first.ApproachAt(point), normal);
    const float mass = 1 / (first.Native().getInvMass() + second.Native().getInvMass());
    return {ColliderOf(first, contact.m_index0), ColliderOf(second, contact.m_index1), point, normal,
            mass * std::max(closing, 0.0f)};
}

const btManifoldPoint* DeepestTouch(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        const bool touches = contact.getDistance() <= kTouching || contact.getAppliedImpulse() > 0;
        if (touches && (!deepest || contact.getDistance() < deepest->getDistance())) deepest = &contact;
    }
    return deepest;
}

}  // namespace

SimulatedBody::SimulatedBody(Recipe recipe, const Pose& pose)
    : recipe_(std::move(recipe)), massFrame_(MassFrameOf(recipe_.pieces)) {
    [[clang::no_destroy]] static btSphereShape hollow(kHollowRadius);
    const std::vector<BodyPiece>& pieces = recipe_.pieces;
    btCollisionShape* shape = pieces.empty() ? &hollow : pieces.front().shape.Native();
    if (pieces.size() > 1) {
        shape = (compound_ = std::make_unique<btCompoundShape>()).get();
        for (const BodyPiece& piece : pieces)
            compound_->addChildShape(ToBullet(massFrame_.Inverse() * piece.pose), piece.shape.Native());
    }

    btVector3 inertia(0, 0, 0);
    if (recipe_.mass > 0) shape->calculateLocalInertia(recipe_.mass * recipe_.inertiaScale, inertia);
    native_ = std::make_unique<btRigidBody>(recipe_.mass, nullptr, shape, inertia);
    native_->setUserPointer(this);
    native_->setFriction(recipe_.friction);
    native_->setRestitution(recipe_.bounciness);
    native_->setCenterOfMassTransform(ToBullet(pose * massFrame_));
    if (recipe_.mass > 0) {
        native_->setSleepingThresholds(kSleepySpeed, kSleepySpin);
        native_->setFlags(0);  // No gyroscopic force: it makes thin limbs thrash.
    } else {
        native_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    if (pieces.size() == 1) {
        const Vec3 half = pieces.front().shape.BoundsAt({}).Extents();
        const float innerRadius = std::min({half.x, half.y, half.z});
        native_->setCcdMotionThreshold(innerRadius);
        native_->setCcdSweptSphereRadius(innerRadius * 0.7f);
    }
    World().addRigidBody(native_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    centerBefore_ = FromBullet(native_->getCenterOfMassPosition());
}

// What leans on a body that goes must not sleep on in mid-air.
SimulatedBody::~SimulatedBody() {
    const btBroadphaseProxy* own = native_->getBroadphaseHandle();
    const btOverlappingPairCache& pairs = *World().getPairCache();
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
        const btBroadphasePair& pair = pairs.getOverlappingPairArrayPtr()[i];
        if (pair.m_pProxy0 == own || pair.m_pProxy1 == own)
            static_cast<btCollisionObject*>((pair.m_pProxy0 == own ? pair.m_pProxy1 : pair.m_pProxy0)->m_clientObject)
                ->activate();
    }
    World().removeRigidBody(native_.get());
}

void SimulatedBody::Set(const Pose& pose, const Motion& motion) {
    const Pose center = pose * massFrame_;
    const btTransform placed = ToBullet(center);
    const bool moves = motion != Motion{} || !(placed == native_->getWorldTransform());
    centerBefore_ = center.position;
    motionBefore_ = motion;
    native_->setLinearVelocity(ToBullet(motion.linear));
    native_->setAngularVelocity(ToBullet(motion.angular));
    native_->setCenterOfMassTransform(placed);
    native_->setInterpolationWorldTransform(placed);
    if (recipe_.mass > 0) return;
    // Bullet looks for what a body meets only while it is awake, and a moving one wakes the sleepers that it meets.
    native_->forceActivationState(moves ? ACTIVE_TAG : ISLAND_SLEEPING);
    World().updateSingleAabb(native_.get());
}

bool SimulatedBody::IsAsleep() const { return !native_->isActive(); }

void SimulatedBody::Wake() {
    if (recipe_.mass > 0) native_->activate(true);
}

void SimulatedBody::SetFreedom(Vec3 linear, Vec3 angular) {
    native_->setLinearFactor(ToBullet(linear));
    native_->setAngularFactor(ToBullet(angular));
}

Pose SimulatedBody::CurrentPose() const { return FromBullet(native_->getWorldTransform()) * massFrame_.Inverse(); }

Motion SimulatedBody::CurrentMotion() const {
    return {FromBullet(native_->getLinearVelocity()), FromBullet(native_->getAngularVelocity())};
}

Vec3 SimulatedBody::ApproachAt(Vec3 point) const {
    return motionBefore_.linear + glm::cross(motionBefore_.angular, point - centerBefore_);
}

SimulatedJoint::SimulatedJoint(const End& first, const End& second, std::optional<Cone> cone, float breakForce)
    : first_(first.body), second_(second.body) {
    const btTransform inFirst = ToBullet(first_->MassFrame().Inverse() * first.frame);
    const btTransform inSecond = ToBullet(second_->MassFrame().Inverse() * second.frame);
    if (cone) {
        auto socket = std::make_unique<btConeTwistConstraint>(first_->Native(), second_->Native(), inFirst, inSecond);
        // A gentle bias: a limb that starts beyond its limit, in mid-dance, eases back rather than whips.
        const float swing = glm::radians(cone->swing), softness = 1, bias = 0.1f;
        socket->setLimit(swing, swing, glm::radians(cone->twist), softness, bias);
        native_ = std::move(socket);
    } else {
        native_ = std::make_unique<btFixedConstraint>(first_->Native(), second_->Native(), inFirst, inSecond);
    }
    if (std::isfinite(breakForce)) native_->setBreakingImpulseThreshold(breakForce * Time::kFixedDelta);
    World().addConstraint(native_.get(), true);
    first_->Wake();
    second_->Wake();
}

SimulatedJoint::~SimulatedJoint() {
    World().removeConstraint(native_.get());
    first_->Wake();
    second_->Wake();
}

bool SimulatedJoint::IsBroken() const { return !native_->isEnabled(); }

void SimulatedJoint::WakeWithEither() const {
    if (first_->IsAsleep() == second_->IsAsleep()) return;
    first_->Wake();
    second_->Wake();
}

std::vector<ColliderTouch> Simulate() {
    World().stepSimulation(Time::kFixedDelta, 0);

    std::vector<ColliderTouch> touches;
    btDispatcher& dispatcher = *World().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (const btManifoldPoint* contact = DeepestTouch(manifold))
            touches.push_back(DescribeTouch(BodyOf(manifold.getBody0()), BodyOf(manifold.getBody1()), *contact));
    }
    return touches;
}
