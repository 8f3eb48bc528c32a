#pragma once

#include "ui/panels/Panel.h"

/// Lets a button change screens.
class PanelNotifier final : public Component {
public:
    PanelID panelToSwitchTo = PanelID::MainMenu;
    std::vector<PanelID> panelsToEnable;
    std::vector<PanelID> panelsToDisable;

    static void Describe(Fields<PanelNotifier>& fields);

    /// From the panel that this is in. Throws when it is in none.
    void Switch();
    void TransitionAll();

private:
    Ref<Panel> parentPanel;
};

/// Obsolete: everything it does is a warning.
class PanelSwitchNotifier final : public Component {
public:
    PanelID PanelToSwitchTo = PanelID::MainMenu;

    static void Describe(Fields<PanelSwitchNotifier>& fields);

    void OnCreated() override { Warn(); }
    void Switch() { Warn(); }
    void BackButtonPressed(Ref<SceneObject> = nullptr) { Warn(); }

private:
    static void Warn() { Log::Warning("DEPRECATED - Use PanelNotifier instead."); }
};
