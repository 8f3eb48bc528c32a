/*
 * Turns a button press into requests to the PanelManager, either from the enclosing panel to
 * another one or through two authored lists.
 */
#include "ui/panels/PanelNotifier.h"

#include "engine/resources/Fields.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(PanelNotifier);
REGISTER_TYPE(PanelSwitchNotifier);

void PanelNotifier::Describe(Fields<PanelNotifier>& fields) {
    FIELDS(panelToSwitchTo, panelsToEnable, panelsToDisable);
    METHODS(Switch, TransitionAll);
}

void PanelNotifier::Switch() {
    // The search upwards runs on the first press, and the panel found is kept for later ones.
    if (!parentPanel && !(parentPanel = Owner().FindInParents<Panel>()))
        throw std::runtime_error(
            fmt::format("Can't find Panel component anywhere above '{}' in the hierarchy", Owner().name));
    PanelManager::Instance->SwitchToScreen(parentPanel->id, panelToSwitchTo);
}

void PanelNotifier::TransitionAll() {
    // Showing comes first, so an id in both lists is asked to hide last.
    for (const PanelID id : panelsToEnable) PanelManager::Instance->EnableScreen(id);
    for (const PanelID id : panelsToDisable) PanelManager::Instance->DisableScreen(id);
}

void PanelSwitchNotifier::Describe(Fields<PanelSwitchNotifier>& fields) {
    FIELDS(PanelToSwitchTo);
    METHODS(Switch, BackButtonPressed);
}
