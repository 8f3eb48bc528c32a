#pragma once

#include "engine/scene/SceneObject.h"

/// The beans that stand in the menus.
class Bean3DUI final : public Component {
public:
    static inline Ref<Bean3DUI> instance;

    Ref<SceneObject> cameraLocator, cameraCosmeticLocator, cameraLootingLocator, cameraMatchmakingLocator;

    void SetBean(int, const std::string&, const std::string&, const std::string&) {}  // TODO
};
