#pragma once

#include "engine/scene/Component.h"

/// Lets a bean through instead of knocking it over: after a touch, the collider stays off for a moment.
class ForceOnCollision final : public Component {
public:
    Ref<Collider> collider;
    bool disableColliderOnCollision = false;
    float disableDuration = 0.3f;  ///< Seconds.

    static void Describe(Fields<ForceOnCollision>& fields);
    void OnCollision();

private:
    Routine PauseCollider();
};
