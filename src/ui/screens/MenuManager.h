#pragma once

#include "engine/scene/Component.h"

class MenuManager final : public Component {
public:
    static void TurnOnMenuElements(float, bool) {}  // TODO
};
