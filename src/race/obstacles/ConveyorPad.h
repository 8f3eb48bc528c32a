#pragma once

#include "engine/scene/SceneObject.h"

/// A zone that pushes every loose body in it. A bean on it has no top speed.
class ConveyorPad final : public Component {
public:
    Vec3 force{0};  ///< Newtons, in its own space.

    static void Describe(Fields<ConveyorPad>& fields);

    void OnCreated() override { rotation = Owner().Rotation(); }
    void OnZoneEnter(Collider& other) override;
    void OnZoneStay(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    Quat rotation = kNoRotation;
};
