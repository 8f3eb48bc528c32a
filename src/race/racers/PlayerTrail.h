#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class TrailRenderer;

/// What a racer leaves in the air behind it.
class PlayerTrail final : public Component {
public:
    std::vector<Ref<ParticleSystem>> firstFX, boostFX, otherFX;

    static void Describe(Fields<PlayerTrail>& fields);

    void ToggleFirstTrail(bool emits);
    void ToggleBoostTrail(bool emits);
    /// Switching on starts only the ordinary trail.
    void ToggleAllTrails(bool emits);
    void Clear();
};

/// Erases the ribbon on its object whenever that is activated.
class ResetTrailOnEnable final : public Component {
public:
    void OnCreated() override;
    void OnActivated() override;

private:
    Ref<TrailRenderer> trail;
};
