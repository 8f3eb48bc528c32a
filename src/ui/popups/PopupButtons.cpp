/*
 * Forwards button presses to the popup queue that the PanelManager holds, so its popupController
 * must be assigned before a button is pressed.
 */
#include "ui/popups/PopupButtons.h"

#include "engine/resources/Fields.h"
#include "platform/Device.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(PopupWindowNotifier);
REGISTER_TYPE(PopupWindowNotifierWithPopulate);
REGISTER_TYPE(UIButtonCloseCurrentPopup);

void PopupWindowNotifier::Describe(Fields<PopupWindowNotifier>& fields) {
    FIELDS(popupID);
    METHODS(ShowPopup);
}

void PopupWindowNotifier::ShowPopup() { PanelManager::Instance->popupController->PopupOrQueue(popupID); }

void PopupWindowNotifierWithPopulate::Describe(Fields<PopupWindowNotifierWithPopulate>& fields) {
    FIELDS(popupInfo);
    METHODS(ShowPopup);
}

void PopupWindowNotifierWithPopulate::ShowPopup() {
    // The override is written into the component's own data, so later presses simply assign the
    // same text again. A None override keeps the common message.
    if (Device::Current().info.platform == DeviceInfo::Platform::Android &&
        popupInfo.messageOverrideAndroid != LocIDs::None)
        popupInfo.messageLabelsID = popupInfo.messageOverrideAndroid;
    // Passes a copy, which leaves popupInfo intact for the next press.
    PanelManager::Instance->popupController->PopupOrQueue(popupInfo);
}

void UIButtonCloseCurrentPopup::Describe(Fields<UIButtonCloseCurrentPopup>& fields) { METHODS(CloseCurrentPopup); }

void UIButtonCloseCurrentPopup::CloseCurrentPopup() { PanelManager::Instance->popupController->PopupConfirmed(); }
