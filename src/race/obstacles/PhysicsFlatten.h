#pragma once

#include "engine/scene/SceneObject.h"
#include "race/effects/FXTypes.h"

class PhysicsThrusting;
class Rigidbody;

/// The deadly face of a crusher. It sits beside the crusher's body.
class PhysicsFlatten final : public Component {
public:
    Vec3 endScale{1};           ///< Of a crushed bean.
    float flattenDuration = 0;  ///< Seconds.
    FXTypes fxToPlayOnCrush = FXTypes::None;
    /// Deadly only while it moves the way it is thrust. Otherwise it keeps its authored tag and layer.
    bool disableWhenMovingUpwards = false;
    Ref<Rigidbody> rigidbody;
    Ref<PhysicsThrusting> thruster;
    Ref<SceneObject> playerAttachPoint;  ///< If set, it carries the crushed bean along, unless it strikes from above.

    static void Describe(Fields<PhysicsFlatten>& fields);
    void OnCreated() override;
    void Tick() override;

private:
    Vec3 lastPosition{0};
    Vec3 thrustDir{0};
    bool isSetToFlatten = true;
};
