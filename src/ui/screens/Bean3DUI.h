#pragma once

#include "ui/panels/Panel.h"

/// The beans that stand in the menus.
class Bean3DUI final : public Panel {
public:
    static inline Ref<Bean3DUI> instance;

    Ref<SceneObject> cameraLocator, cameraCosmeticLocator, cameraLootingLocator, cameraMatchmakingLocator;

    static void Describe(Fields<Bean3DUI>& fields);

    void Initialise() { instance = this; }                                            // TODO the slots
    void SetBean(int, const std::string&, const std::string&, const std::string&) {}  // TODO
};
