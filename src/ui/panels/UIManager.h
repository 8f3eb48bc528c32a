#pragma once

#include "ui/panels/PanelManager.h"

class Bean3DUI;
class Camera;
class UI_Currency;
class UI_EventEndPanel;
class UI_EventSummary;

/// The root of the interface, through which the rest of the game reaches the screens.
class UIManager final : public Component {
public:
    static inline Ref<UIManager> instance;

    Ref<::Bean3DUI> bean3DUI;
    Ref<::PanelManager> panelManager;
    Ref<Camera> cameraUI;  ///< Its world is the screen's: x and y are pixels.
    Ref<Canvas> canvas;
    Ref<UI_Currency> currencyPanel;
    Ref<UI_EventSummary> eventPanel;
    Ref<UI_EventEndPanel> eventEndPanel;

    static Ref<::Bean3DUI> Bean3DUI() { return instance->bean3DUI; }
    static Ref<::PanelManager> PanelManager() { return instance->panelManager; }
    static Ref<UI_Currency> CurrencyPanel() { return instance->currencyPanel; }
    static Ref<UI_EventSummary> EventSummary() { return instance->eventPanel; }
    static Ref<UI_EventEndPanel> EventEndPanel() { return instance->eventEndPanel; }

    static void Describe(Fields<UIManager>& fields);

    void Init();
    void OnCreated() override;
};
