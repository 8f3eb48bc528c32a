#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>

class Collider;
struct Field;
class SceneObject;
struct Collision;
template <class T> class Fields;

/// A piece of behaviour on a scene object. A subclass lists its fields in `Describe` and says REGISTER_TYPE in its
/// source file (see engine/resources/Fields.h). What a callback throws is logged, and play goes on.
class Component : public Object {
public:
    static void Describe(Fields<Component>& fields);

    SceneObject& Owner() const { return *owner_; }
    const Type& GetType() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    /// Runs OnActivated or OnDeactivated before it returns, if the object is active.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between OnActivated and OnDeactivated.
    bool IsLive() const { return live_; }
    /// Its place within any step: by the priority of its type, then by order of creation.
    int64_t Order() const { return order_; }

    /// Runs the routine up to its first wait. It survives the disabling of this component, and ends when the object
    /// is deactivated or destroyed. On an inactive object it does not start, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls after `seconds` of game time, even if the object is inactive by then, unless it has been destroyed.
    RoutineHandle CallLater(float seconds, std::function<void()> call);

    /// Once, enabled or not, when its object is placed or first activated. Its fields and references are set.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, at the start of the first frame in which it is live, before any of its ticks.
    virtual void OnFirstFrame() {}
    virtual void OnDeactivated() {}
    /// Only if OnCreated ran. References to whatever is destroyed with it still hold.
    virtual void OnDestroyed() {}
    /// After animation has changed this field.
    virtual void OnAnimated(const Field& /*field*/) {}
    /// After an object below its own has moved to another parent, or to another place among its siblings. It must not
    /// change the tree.
    virtual void OnDescendantMoved() {}

    virtual void PhysicsTick() {}
    virtual void Tick() {}
    /// After animation.
    virtual void LateTick() {}

    // These reach the collider's object and its body's object, disabled components included.
    virtual void OnContactEnter(const Collision&) {}
    virtual void OnContactStay(const Collision&) {}
    virtual void OnContactExit(const Collision&) {}
    virtual void OnZoneEnter(Collider& /*other*/) {}
    virtual void OnZoneStay(Collider& /*other*/) {}
    virtual void OnZoneExit(Collider& /*other*/) {}
    virtual void OnParticleHit(SceneObject& /*other*/) {}

    // These reach every component of every active object.
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnAppFocusChanged(bool /*focused*/) {}
    virtual void OnAppQuitting() {}

private:
    friend class Scene;
    friend class SceneObject;
    enum class Age : char { Dormant, Creating, Created, Started };

    void Create();
    /// Runs OnActivated or OnDeactivated if the component's state calls for it.
    void RefreshLive();
    void SayGoodbye();
    void Dismantle() final;

    SceneObject* owner_ = nullptr;
    const Type* type_ = nullptr;
    int64_t order_ = 0;
    Age age_ = Age::Dormant;
    bool enabled_ = true;
    bool live_ = false;
};
