#pragma once

#include "engine/scene/Component.h"
#include "progression/goals/GoalTypes.h"

class ActionCalloutManager final : public Component {
public:
    void RequestActionCallout(GoalTypes, int) {}  // TODO
};
