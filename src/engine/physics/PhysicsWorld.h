#pragma once

#include <span>
#include <vector>

class Collider;
class Joint;
class Rigidbody;
struct ColliderTouch;

/// The live bodies, colliders and joints, and their part in the frame. The game asks its questions through Physics.
class PhysicsWorld {
public:
    // For the frame loop.
    /// Notes where the last frame left everything that the game moves.
    static void BeginFrame();
    /// Simulates, then reports zones and contacts.
    static void Step();
    /// Shows the dynamic bodies as they were at the frame's moment between the last two steps.
    static void Interpolate();

    // For the components, as they come alive and cease to be.
    static void Add(Collider& collider);
    static void Add(Rigidbody& body);
    static void Add(Joint& joint);
    static void Remove(Collider& collider);
    static void Remove(Rigidbody& body);
    static void Remove(Joint& joint);

    static std::span<Collider* const> Colliders();
    static constexpr int kLayers = 32;
    /// The live colliders on one layer, in the order in which they came alive.
    static std::span<Collider* const> CollidersOn(int layer);
    /// The order in which questions look at colliders, so that their answers never hang on the layers asked for.
    static bool CameAliveBefore(const Collider* first, const Collider* second);

private:
    /// Parents first, since moving an object moves its children.
    static std::vector<Rigidbody*> DynamicBodies();
    static std::vector<ColliderTouch> FindZoneTouches();
    static bool MetDuringStep(const Collider& first, const Collider& second);
    static void DestroyBrokenJoints();
};
