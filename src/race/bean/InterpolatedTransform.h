#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

#include <array>

/// Shows an object that moves in physics steps between its last two poses, so that it glides at any frame rate.
/// Each step begins by putting it back; whoever moves it between steps must say so, through the Forget functions.
class InterpolatedTransform final : public Component {
public:
    /// Relative to the parent.
    struct TransformData {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    bool physicsDriven = true;  ///< Records its pose by itself, at the end of each step.

    static void Describe(Fields<InterpolatedTransform>& fields);

    /// After a teleport.
    void ForgetPreviousTransforms();
    /// After a turn on the spot.
    void ForgetPreviousRotations();
    /// Records the pose as the newest.
    void LateFixedUpdate();
    int OldTransformIndex() const { return 1 - m_newTransformIndex; }

    void OnActivated() override { ForgetPreviousTransforms(); }
    void PhysicsTick() override;
    void Tick() override;

private:
    TransformData Current() const;
    Routine RecordAfterStep();

    std::array<TransformData, 2> m_lastTransforms;
    int m_newTransformIndex = 0;
};

/// Records the pose of an InterpolatedTransform that is not driven by physics, after everything else in the step.
class InterpolatedTransformUpdater final : public Component {
public:
    static void Describe(Fields<InterpolatedTransformUpdater>& fields);

    void OnCreated() override;
    void PhysicsTick() override { m_interpolatedTransform->LateFixedUpdate(); }

private:
    Ref<InterpolatedTransform> m_interpolatedTransform;
};
