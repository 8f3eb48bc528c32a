/*
 * Opens and closes the store screen through the one instance, and keeps in static fields why it
 * was opened and what is to follow it. OpenStore and OpenStoreWithNoChests both end in Open, and
 * the back button closes by way of CloseStore. Hiding the chests lasts for one opening, since
 * DisablePanel shows them again.
 */
#include "progression/vanity/UI_Store.h"

#include "engine/canvas/ScrollView.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/MenuManager.h"

REGISTER_TYPE(UI_Store);

void UI_Store::Describe(Fields<UI_Store>& fields) {
    fields.Inherit<Panel>();
    FIELDS(storeScroll, chestsHeaderObj, chestsLayout);
    METHODS(OpenStore, OnBackButtonPressed);
}

bool UI_Store::OpenStore(StoreEntryType entryType) {
    if (PrefsValueHandler::GetInt(Consts::prefRaceNumber) <= 0) return false;
    instance->Open(entryType, true);
    return true;
}

void UI_Store::OpenStoreWithNoChests(StoreEntryType entryType) { instance->Open(entryType, false); }

void UI_Store::Open(StoreEntryType entryType, bool withChests) {
    storeEntryType = entryType;
    PanelManager::Instance->EnableScreen(PanelID::Store);
    SetChestsShown(withChests);
}

void UI_Store::CloseStore() {
    storeEntryType = StoreEntryType::Default;
    PanelManager::Instance->DisableScreen(PanelID::Store);
    // The handler is taken out before it is called, so it may set another for a later close
    // without losing it.
    if (const auto handBack = std::exchange(onStoreClosed, {})) handBack();
}

void UI_Store::OnBackButtonPressed() {
    // Read before CloseStore, which empties onStoreClosed; read afterwards, it would be false and
    // the main menu would come up as well.
    const bool handsBack = bool(onStoreClosed);
    CloseStore();
    if (!handsBack) ManagersMaster::MenuManager()->TurnOnMenuElements(0, false);
}

void UI_Store::SetChestsShown(bool shown) {
    chestsHeaderObj->SetActive(shown);
    chestsLayout->SetActive(shown);
}

void UI_Store::EnablePanel() {
    Panel::EnablePanel();
    storeScroll->SetNormalizedPosition(1);
}

void UI_Store::DisablePanel() {
    Panel::DisablePanel();
    SetChestsShown(true);
}
