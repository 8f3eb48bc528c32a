#pragma once

#include "engine/scene/SceneObject.h"
#include "race/effects/FXTypes.h"

/// The deadly face of a crusher. It sits beside the crusher's body.
class PhysicsFlatten final : public Component {
public:
    Vec3 endScale{1};           ///< Of a crushed bean.
    float flattenDuration = 0;  ///< Seconds.
    FXTypes fxToPlayOnCrush = FXTypes::None;
    Ref<SceneObject> playerAttachPoint;  ///< If set, it carries the crushed bean along.

    // TODO switching the tag and the layer with the thruster's motion

    static void Describe(Fields<PhysicsFlatten>& fields);
};
