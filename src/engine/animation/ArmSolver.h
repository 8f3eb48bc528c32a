#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

/// Bends a two-bone arm toward a target, after animation. It must sit on an active object; its bones need not.
class ArmSolver final : public Component {
public:
    Ref<SceneObject> upperArm, forearm, hand;
    Ref<SceneObject> target;
    float positionWeight = 0;          ///< 0..1: how far the hand goes from its animated place to the target.
    float rotationWeight = 0;          ///< 0..1: how far it takes the target's rotation.
    Vec3 elbowDirection{0, -1, -0.5};  ///< Which way the elbow points, in the space of the solver's object.

    static void Describe(Fields<ArmSolver>& fields);

    void Tick() override { Relax(); }
    void LateTick() override;
    void OnDeactivated() override { Relax(); }

private:
    struct Bend {
        Ref<SceneObject> bone;
        Quat before, after;
    };

    void Turn(SceneObject& bone, Quat rotation);
    /// Undoes the last solution, for a bone that no clip drives would otherwise keep it.
    void Relax();

    std::vector<Bend> bends_;
};
