#pragma once

#include "engine/scene/Component.h"

class UI_Splash final : public Component {
public:
    void HideLoadingScreen() {}  // TODO
};
