#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

class ForceMultiplier;
class SavedAnimCurve;

/// A pendulum. It stops only at the end of a round.
class PhysicsSwinging final : public Component {
public:
    Ref<SceneObject> anchor;
    AssetRef<SavedAnimCurve> rotationTiming;  ///< The anchor's degrees about z, by seconds.
    float timeOffset = 0;
    /// Optional. Its extra knock is kept along the swing, for which its object's y must lie that way.
    Ref<ForceMultiplier> forceMultiplier;

    static void Describe(Fields<PhysicsSwinging>& fields);
    void OnFirstFrame() override;
    void Tick() override;

private:
    Vec3 eulerAngles{0};
    float startTime = 0;
};
