#pragma once

#include "engine/scene/SceneObject.h"

class Rigidbody;

/// A zone that pushes every loose body in it. A bean on it may run as fast as its top speed and the belt's together.
class ConveyorPad final : public Component {
public:
    Vec3 force{0};  ///< Newtons, in its own space.

    static void Describe(Fields<ConveyorPad>& fields);

    /// The speed at which its push holds the body against the body's drag.
    float SpeedOf(const Rigidbody& body) const;

    void OnCreated() override { rotation = Owner().Rotation(); }
    void OnZoneEnter(Collider& other) override;
    void OnZoneStay(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    Quat rotation = kNoRotation;
};
