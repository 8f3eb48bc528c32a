#pragma once

#include "race/obstacles/Thruster.h"

/// A wave of pistons. Each target has the collider of its own index, and a delay that depends on where it stands.
class PhysicsMultiThruster final : public Thruster {
public:
    /// Seconds of delay, by a piston's distance from this object along the world's x and z.
    AssetRef<SavedAnimCurve> xOffset, zOffset;

    static void Describe(Fields<PhysicsMultiThruster>& fields);

    void SetPhysicsEnabled(bool enabled, int index);

    void OnFirstFrame() override;
    void Tick() override;

private:
    void Advance(int piston);

    std::vector<std::vector<bool>> pushForceChangesTriggered;
    std::vector<float> timeOffsets;  ///< Each grows by a period with every thrust.
    std::vector<bool> physicsEnabled;
};
