#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

class Rigidbody;

/// Turns a body steadily, starting from the rotation of its own object. It never pauses.
class PhysicsSpinning final : public Component {
public:
    float spinSpeed = 0;  ///< Degrees a second, for a unit axis.
    Ref<Rigidbody> spinTarget;
    Vec3 spinAxis = kUp;

    static void Describe(Fields<PhysicsSpinning>& fields);
    void OnFirstFrame() override;
    void Tick() override;

private:
    Quat quatRotOffset = kNoRotation;  ///< One second's turn at a speed of 1.
    Quat rotation = kNoRotation;
};
