#pragma once

#include "engine/scene/Component.h"

class UI_HUD final : public Component {  // TODO the panel
public:
    static inline Ref<UI_HUD> instance;

    static void UpdateEliminationTarget() {}
};
