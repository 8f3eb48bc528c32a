// What Bullet simulates, without its headers. Nothing here calls the game, so the game never runs inside Bullet.
#pragma once

#include "engine/physics/Shape.h"

class btRigidBody;
class btCompoundShape;
class btTypedConstraint;

/// One solid piece of a simulated body.
struct BodyPiece {
    Ref<Collider> collider;
    Shape shape;
    Pose pose;  ///< Relative to the body.
};

/// Says what a body meets.
struct CollisionFilter {
    uint32_t layers = 0;
    uint32_t meets = 0;
    const void* family = nullptr;  ///< Bodies of one family pass through each other.

    bool Allows(const CollisionFilter& other) const {
        return (layers & other.meets) && (other.layers & meets) && !(family && family == other.family);
    }
    bool operator==(const CollisionFilter&) const = default;
};

/// A body in the simulation, from its construction to its destruction.
class SimulatedBody {
public:
    struct Recipe {
        std::vector<BodyPiece> pieces;
        CollisionFilter filter;
        float mass = 0;  ///< Zero for a body that pushes and is never pushed.
        float inertiaScale = 1;
        float friction = 0;
        float bounciness = 0;
    };

    SimulatedBody(Recipe recipe, const Pose& pose);
    ~SimulatedBody();

    /// The linear motion is that of the centre of mass. A body without mass sleeps while it stands still.
    void Set(const Pose& pose, const Motion& motion);
    /// A dynamic body that has lain still for a while sleeps, and is neither moved nor solved, until something that
    /// moves touches it or the game wakes it.
    bool IsAsleep() const;
    void Wake();
    /// Zero for each world axis along or about which it may not move, else one.
    void SetFreedom(Vec3 linear, Vec3 angular);
    Pose CurrentPose() const;
    Motion CurrentMotion() const;
    /// The velocity that a point of it had before the step pushed it about.
    Vec3 ApproachAt(Vec3 point) const;

    const Recipe& GetRecipe() const { return recipe_; }
    /// The centre of mass, relative to the body.
    const Pose& MassFrame() const { return massFrame_; }
    btRigidBody& Native() const { return *native_; }

private:
    Recipe recipe_;
    Pose massFrame_;
    Vec3 centerBefore_{0};
    Motion motionBefore_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> native_;
};

/// A joint in the simulation. It keeps both of its bodies alive.
class SimulatedJoint {
public:
    struct End {
        std::shared_ptr<SimulatedBody> body;
        Pose frame;  ///< Relative to the body.
    };
    /// Degrees either way from rest, away from and about the x axis of the frames.
    struct Cone {
        float swing;
        float twist;
    };

    /// Without a cone, the frames are welded.
    SimulatedJoint(const End& first, const End& second, std::optional<Cone> cone, float breakForce);
    ~SimulatedJoint();

    bool Joins(const SimulatedBody& first, const SimulatedBody& second) const {
        return first_.get() == &first && second_.get() == &second;
    }
    bool IsBroken() const;
    /// Wakes the body at one end when the other moves, since Bullet would leave it asleep.
    void WakeWithEither() const;

private:
    std::shared_ptr<SimulatedBody> first_, second_;
    std::unique_ptr<btTypedConstraint> native_;
};

/// Two colliders that meet.
struct ColliderTouch {
    Ref<Collider> first, second;
    Vec3 point{0};
    Vec3 normal{0};  ///< From the second toward the first.
    float impulse = 0;
};

/// Plays one fixed step, and returns the solid colliders that touched in it.
std::vector<ColliderTouch> Simulate();
