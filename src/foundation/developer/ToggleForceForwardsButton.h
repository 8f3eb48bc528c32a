#pragma once

#include "engine/scene/SceneObject.h"

class ToggleForceForwardsButton final : public Component {
public:
    /// False lets the player steer in any direction.
    static inline bool forcedForwards = true;

    Ref<SceneObject> enabledTick;

    static void Describe(Fields<ToggleForceForwardsButton>& fields);

    void ToggleForcedForwards() { enabledTick->SetActive(forcedForwards = !forcedForwards); }

    void OnFirstFrame() override { enabledTick->SetActive(forcedForwards); }
};
