#pragma once

// The developer panel's switches. Those that the race reads have headers of their own.

#include "foundation/developer/NormalizedInputButton.h"
#include "foundation/developer/PhysicsControlledButton.h"
#include "foundation/developer/ToggleForceForwardsButton.h"

/// Only the presets read these two.
class ToggleInstantRotationButton final : public Component {
public:
    static inline bool instantRotation = false;
    static inline bool artInstantRotation = false;
    static inline Ref<ToggleInstantRotationButton> instance;

    Ref<SceneObject> checkMark;
    Ref<SceneObject> artCheckMark;

    static void Describe(Fields<ToggleInstantRotationButton>& fields);

    void ToggleInstantRotation() { checkMark->SetActive(instantRotation = !instantRotation); }
    void ToggleArtInstantRotation() { artCheckMark->SetActive(artInstantRotation = !artInstantRotation); }

    void OnCreated() override { instance = this; }
};

class ToggleStopBotsButton final : public Component {
public:
    Ref<SceneObject> stoppedHierarchy;  ///< Shown while the bots stand still.

    static void Describe(Fields<ToggleStopBotsButton>& fields);

    void ToggleStopBots();
};
