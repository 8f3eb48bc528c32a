#pragma once

#include "events/ThemedEventManager.h"
#include "ui/panels/PanelManager.h"

class UI_EventEndPanel final : public Panel {
public:
    void Show(ThemedEventTypes, std::optional<ThemedEventManager::EventExtensionInfo>) {  // TODO
        PanelManager::Instance->EnableScreen(PanelID::MainMenu);
    }
};
