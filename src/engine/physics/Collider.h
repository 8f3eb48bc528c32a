#pragma once

#include "engine/physics/MotionTrack.h"
#include "engine/physics/Simulation.h"

class Rigidbody;

/// A solid shape, or a zone, on the layer of its object. It belongs to the nearest Rigidbody on or above its object.
/// Its measures are in its object's space, and are read when it is activated.
class Collider : public Component {
public:
    Vec3 center{0};
    bool isZone = false;    ///< Lets everything through, and reports what does.
    float friction = 0.6f;  ///< A pair rubs by the geometric mean, so that 0 slides along anything.
    float bounciness = 0;   ///< 0..1. A pair bounces by the larger.

    static void Describe(Fields<Collider>& fields);

    /// Null for scenery.
    Rigidbody* AttachedBody() const;
    Bounds WorldBounds() { return Placed().bounds; }
    /// The point of it that is nearest to `point`; that point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point);

    /// Its shape, as its object stands now.
    struct Placement {
        Shape shape;
        Pose pose;
        Bounds bounds;
    };
    const Placement& Placed() {
        if (Owner().PoseVersion() != placedVersion_) Place();
        return placement_;
    }

    void OnActivated() final;
    void OnDeactivated() final;

protected:
    virtual Shape MakeShape(Vec3 scale) const = 0;
    /// Turns the shape within its object.
    virtual Quat Orientation() const { return kNoRotation; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void Place();
    void FindBody();
    void PrepareStep(float progress);
    void FollowTrack();
    void FinishStep();

    Placement placement_;
    Vec3 shapeScale_{0};
    uint32_t placedVersion_ = 0;
    int64_t arrival_ = 0;  ///< Among the live colliders, the later it came alive, the greater.

    Ref<Rigidbody> body_;
    uint32_t bodyVersion_ = 0;  ///< Of the pose for which the body was looked up: a new parent changes it too.
    CollisionFilter filter_;
    MotionTrack track_;
    bool carried_ = false;  ///< By a dynamic body, rather than by the game.
    Pose stepStart_, stepEnd_;
    Bounds stepBounds_;
    std::unique_ptr<SimulatedBody> solid_;  ///< While it is solid and not carried.
    bool resting_ = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};  ///< Keep each side under 50 m.

    static void Describe(Fields<BoxCollider>& fields);

private:
    Shape MakeShape(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Fields<SphereCollider>& fields);

private:
    Shape MakeShape(Vec3 scale) const override;
};

/// A collider that is round about one axis of its object.
class RoundCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< From end to end.
    Axis axis = Axis::Y;

    static void Describe(Fields<RoundCollider>& fields);

protected:
    virtual Shape MakeUpright(float scaledRadius, float scaledHeight) const = 0;

private:
    Shape MakeShape(Vec3 scale) const final;
    Quat Orientation() const final;
};

class CapsuleCollider final : public RoundCollider {
    Shape MakeUpright(float scaledRadius, float scaledHeight) const override;
};

class CylinderCollider final : public RoundCollider {
    Shape MakeUpright(float scaledRadius, float scaledHeight) const override;
};

/// The hull around some points: a ramp, a wedge, a blade.
class ConvexCollider final : public Collider {
public:
    std::vector<Vec3> points;

    static void Describe(Fields<ConvexCollider>& fields);

private:
    Shape MakeShape(Vec3 scale) const override;
};
