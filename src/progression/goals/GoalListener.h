#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

/// Tells the goal banner of each completed goal, and the goals screen of each claim.
class GoalListener final : public Component {
public:
    void OnFirstFrame() override;

private:
    Subscription completions, claims;
};
