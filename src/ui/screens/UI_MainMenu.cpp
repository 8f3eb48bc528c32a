/*
 * Runs the main menu: it loads and stores the player's name, shows what is new, and opens the
 * other screens. OnCreated prepares the name, the timers and the event listeners once, while
 * EnablePanel brings the dots and the first-race layout up to date whenever the panel is enabled.
 * A stored name passes from the preferences into the text field and from there to ShowName; a
 * typed one goes through OnNameChanged, which stores it first. hasDisabledFTUEObjects is also read
 * when a themed event starts, and makes the menu ignore that event.
 */
#include "ui/screens/UI_MainMenu.h"

#include "engine/Application.h"
#include "engine/canvas/TextInput.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/vanity/UI_Vanity.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplayManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupMessageBase.h"
#include "ui/screens/MenuManager.h"

REGISTER_TYPE(UI_MainMenu);

void UI_MainMenu::Describe(Fields<UI_MainMenu>& fields) {
    fields.Inherit<Panel>();
    fields.Priority(-1);  // It names the player before the standings exist: they have no rows until their first frame.
    FIELDS(countdownTimerRoot, goalNotifDot, goalButtonObj, vanityNotifDot, nameHerePlaceholderText, input,
           objectsToHideForFTUE, beanParent, bean3DHierarchy);
    METHODS(OnNameChanged, OnNameTyped, StartGame, GoToVanity, GoToSettings, OnBackButtonPressedOnMainMenu,
            RefreshTimers);
}

void UI_MainMenu::OnCreated() {
    instance = this;
    // Through the field, so that a stored name is held to the same limits as a typed one.
    if (PrefsValueHandler::HasKey(Consts::prefName))
        input->SetValue(PrefsValueHandler::GetString(Consts::prefName, ""));
    ShowName(input->Value());
    RefreshTimers();
    ListenToEvents();
}

void UI_MainMenu::EnablePanel() {
    Panel::EnablePanel();
    InventoryManager::FlushCurrency();
    goalNotifDot->SetActive(GoalManager::GetNumClaimableGoals() > 0);
    // UI_Vanity may have no instance yet, in which case its dot stays off.
    vanityNotifDot->SetActive(UI_Vanity::instance && UI_Vanity::instance->HasNewUncheckedCosmetic());

    // A race number of 0 or less means that the first race is still ahead. The flag set here is
    // never cleared, so after that race each enabling takes the second branch and shows the
    // objects again.
    if (PrefsValueHandler::GetInt(Consts::prefRaceNumber) <= 0) {
        PanelManager::Instance->DisableScreenInstant(PanelID::Progress);
        PanelManager::Instance->DisableScreenInstant(PanelID::Currency);
        hasDisabledFTUEObjects = true;
        SetFirstRaceObjectsShown(false);
    } else if (hasDisabledFTUEObjects) {
        SetFirstRaceObjectsShown(true);
    }
}

void UI_MainMenu::SetFirstRaceObjectsShown(bool shown) {
    goalButtonObj->SetActive(shown);
    for (const Ref<SceneObject>& object : objectsToHideForFTUE) object->SetActive(shown);
}

void UI_MainMenu::OnNameTyped() { OnNameChanged(input->Value()); }

void UI_MainMenu::OnNameChanged(const std::string& name) {
    // Without the key, HasKey fails in OnCreated, so nothing is loaded into the field next time.
    if (name.empty())
        PrefsValueHandler::DeleteKey(Consts::prefName);
    else
        PrefsValueHandler::SetString(Consts::prefName, name);
    ShowName(name);
}

void UI_MainMenu::ShowName(const std::string& name) {
    nameHerePlaceholderText->Owner().SetActive(name.empty());
    ManagersMaster::Player->Owner().name = name.empty() ? Consts::DefaultPlayerName : name;
    // UpdatePlayerName takes no argument, so the player object must carry the new name before this
    // call.
    ManagersMaster::PlayerDisplayManager()->UpdatePlayerName();
}

void UI_MainMenu::StartGame() {
    PanelManager& screens = *PanelManager::Instance;
    if (screens.IsScreenEnabled(PanelID::Progress)) screens.DisableScreen(PanelID::Progress);
    screens.SwitchToScreen(PanelID::MainMenu, PanelID::Matchmaking);
}

void UI_MainMenu::GoToVanity() { PanelManager::Instance->EnableScreen(PanelID::Vanity); }

void UI_MainMenu::GoToSettings() {
    // UI_Settings::ReturnToMenu is the counterpart, and turns the elements on again with the same
    // first argument.
    ManagersMaster::MenuManager()->TurnOffMenuElements(0, true);
    PanelManager::Instance->EnableScreen(PanelID::Settings);
}

void UI_MainMenu::OnBackButtonPressedOnMainMenu() {
    // Captures nothing, so it does not depend on this menu still being there when the pop-up runs
    // it.
    const auto quit = [] {
        Log::Info("Application Closed due to user request on Main Menu");
        Application::Quit();
    };
    PanelManager::Instance->popupController->PopupOrQueue(
        {.popupId = PopupMessageBase::PopupIDs::YesNo,
         .titleLabelsID = LocIDs::Application_Close_Title,
         .imageTemplate = Resources::Load<Template>("UI/Popups/Pictures/Leave"),
         .messageLabelsID = LocIDs::Application_Close_Desc,
         .confirmLabelsID = {LocIDs::Application_Close_Confirm},
         .cancelLabelsID = LocIDs::Application_Close_Deny,
         .confirmCallback = {quit}});
}
