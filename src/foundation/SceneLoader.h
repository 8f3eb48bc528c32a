#pragma once

#include "engine/scene/Component.h"

class UI_Splash;

/// Shows the splash screen while the game scene loads. It and the splash screen belong under a root that is kept.
class SceneLoader final : public Component {
public:
    Ref<UI_Splash> splashScreen;

    static void Describe(Fields<SceneLoader>& fields);
    void OnCreated() override { StartRoutine(LoadGame()); }

private:
    Routine LoadGame();
};
