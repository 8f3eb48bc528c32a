#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "race/obstacles/CurvePushForceChange.h"

class SavedAnimCurve;

/// What the obstacles that thrust out, come back and rest have in common. They stand still while the race does, and
/// then catch up with their clock by one period a frame.
class Thruster : public Component {
public:
    AssetRef<SavedAnimCurve> movement;  ///< The displacement along `dir`, by seconds into a thrust.
    std::vector<Ref<SceneObject>> movementTargets;
    std::vector<Ref<Collider>> colliders;  ///< Off while it rests.
    Vec3 dir{0};                           ///< In the space of the targets' parents.
    float timeOffset = 0;                  ///< Seconds before the first thrust.
    float cooldown = 0;                    ///< Seconds of rest.
    /// The first also holds at rest.
    std::vector<CurvePushForceChange> curvePushForceChanges;

    static void Describe(Fields<Thruster>& fields);
    void OnFirstFrame() override;

protected:
    using Multipliers = std::span<const Ref<ForceMultiplier>>;

    float Period() const { return curveDuration + cooldown; }
    void MoveTarget(int index, float time);
    /// Applies the changes that `time` has passed, and that are not yet `triggered`.
    void ApplyDueChanges(float time, std::vector<bool>& triggered, Multipliers targets) const;
    void RewindChanges(std::vector<bool>& triggered, Multipliers targets) const;

    std::vector<Ref<ForceMultiplier>> multipliers;  ///< Of each collider, or none.
    float startTime = 0;
    float curveDuration = 0;

private:
    std::vector<Vec3> initialLocalPositions;
};
