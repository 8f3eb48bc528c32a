#pragma once

#include "engine/scene/Component.h"

/// A zone, on the default layer, in which beans may rise and sink. Every slope and every lift needs one.
class RemoveYConstraintTrigger final : public Component {
public:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
};
