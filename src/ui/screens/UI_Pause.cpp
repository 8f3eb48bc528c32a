#include "ui/screens/UI_Pause.h"

#include "engine/resources/Fields.h"
#include "race/GameManager.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(UI_Pause);
REGISTER_TYPE(PauseButton);

namespace {

bool IsRacing() { return GameManager::state == GameManager::State::Gameplay; }

}  // namespace

void UI_Pause::Describe(Fields<UI_Pause>& fields) {
    fields.Inherit<Panel>();
    METHODS(StopTime, Unpause, ReturnToMenu);
}

void UI_Pause::Unpause() {
    Time::SetScale(1);
    UIManager::PanelManager()->DisableScreen(PanelID::Pause);
    // The round can end in the very frame of the pause, and the back key can follow a tap on Home.
    if (IsRacing()) UIManager::PanelManager()->EnableScreen(PanelID::HUD);
}

void UI_Pause::ReturnToMenu() {
    Time::SetScale(1);
    UIManager::PanelManager()->DisableScreen(PanelID::Pause);
    GameManager::ReturnToMenu(false);
}

void PauseButton::Describe(Fields<PauseButton>& fields) { METHODS(Pause); }

void PauseButton::StaticPause() {
    if (IsRacing()) UIManager::PanelManager()->SwitchToScreen(PanelID::HUD, PanelID::Pause);
}
