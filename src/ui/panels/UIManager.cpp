/*
 * Publishes the one interface root when it is created, then has the bean screen set up its slots.
 */
#include "ui/panels/UIManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "events/panels/UI_EventEndPanel.h"
#include "events/panels/UI_EventSummary.h"
#include "ui/currency/UI_Currency.h"
#include "ui/screens/Bean3DUI.h"

REGISTER_TYPE(UIManager);

void UIManager::Describe(Fields<UIManager>& fields) {
    fields.Priority(-50);  // After the ManagersMaster, and before the screens.
    FIELDS(bean3DUI, panelManager, cameraUI, canvas, currencyPanel, eventPanel, eventEndPanel);
}

void UIManager::OnCreated() {
    if (instance) throw std::runtime_error("Singleton instance already exists!");
    // Set before Init, so that the static accessors already work for whatever Init reaches;
    // bean3DUI must be assigned by then.
    instance = this;
    Init();
}

void UIManager::Init() { bean3DUI->Initialise(); }
