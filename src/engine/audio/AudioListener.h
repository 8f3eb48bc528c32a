#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

/// The player's ears: the one activated last. Without any, sounds are heard from the world's origin.
class AudioListener final : public Component {
public:
    /// Where a point of the world lies as seen from the ears, in metres.
    static Vec3 ToEars(Vec3 world);

    void OnActivated() override;
    void OnDeactivated() override;
};
