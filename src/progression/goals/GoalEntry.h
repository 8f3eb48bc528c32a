#pragma once

#include "engine/scene/Component.h"
#include "foundation/InstanceId.h"

class GoalEntry : public Component {  // TODO
public:
    void Init(const InstanceId& /*goal*/) {}
};
