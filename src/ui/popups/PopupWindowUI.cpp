/*
 * Implements the popup window with layouts that are children of its object, at most one id being
 * active at a time after ShowContainer. Show and Hide switch the active layout's input handlers
 * and then pass the request to the PanelManager. The list of layouts is gathered on demand and
 * dropped when one is replaced.
 */
#include "ui/popups/PopupWindowUI.h"

#include "engine/resources/Fields.h"
#include "race/input/SpecialInputHandler.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(PopupWindowUI);

const std::vector<Ref<PopupWindowContainer>>& PopupWindowUI::Containers() {
    if (popups.empty()) popups = Owner().FindAllInChildren<PopupWindowContainer>();
    return popups;
}

bool PopupWindowUI::AddOrReplacePopup(const AssetRef<Template>& holder) {
    const auto* layout = holder ? holder->Peek().Find<PopupWindowContainer>() : nullptr;
    if (!layout) return false;

    // Containers fills popups before the search, so the result can be compared with popups.end()
    // below.
    const auto old = std::ranges::find(Containers(), layout->popupId, [](const auto& other) { return other->popupId; });
    // Read before the old layout is destroyed, so that its replacement is visible only if the old
    // one was.
    const bool replacesShown = old != popups.end() && (*old)->Owner().IsActiveSelf();
    if (old != popups.end()) (*old)->Owner().DestroyNow();
    holder->Place(&Owner()).SetActive(replacesShown);
    // Forces a new search, as the list still holds the old layout and lacks the new one.
    popups.clear();
    return true;
}

Ref<PopupWindowContainer> PopupWindowUI::ShowContainer(PopupIDs id) {
    Ref<PopupWindowContainer> shown;
    for (const Ref<PopupWindowContainer>& container : Containers()) {
        // Every other layout is switched off even when none has the id; the result is then absent.
        container->Owner().SetActive(container->popupId == id);
        if (container->popupId == id) shown = container;
    }
    return shown;
}

// Reaches only the active layout, so ShowContainer has to run before Show.
void PopupWindowUI::SetKeysEnabled(bool enabled) {
    for (const Ref<PopupWindowContainer>& container : Containers())
        if (container->Owner().IsActiveSelf())
            for (const Ref<SpecialInputHandler>& handler : container->specialInputHandler) handler->SetEnabled(enabled);
}

void PopupWindowUI::Show() {
    SetKeysEnabled(true);
    PanelManager::Instance->EnableScreen(PopupPanelId);
}

void PopupWindowUI::Hide() {
    SetKeysEnabled(false);
    PanelManager::Instance->DisableScreen(PopupPanelId);
}

bool PopupWindowUI::IsShowing() const { return PanelManager::Instance->IsScreenEnabled(PopupPanelId); }
