/*
 * Keeps the sound and music switches in step with the preferences and the volumes, and leaves the
 * state of the haptics to HapticsManager. A sound or music toggle flips its member, stores it, has
 * UseSavedAudio work out the volumes from the store, and redraws the labels. The members are
 * loaded in OnFirstFrame, and until then hold their initial values.
 */
#include "ui/screens/UI_Settings.h"

#include "analytics/device/HapticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/MenuManager.h"

REGISTER_TYPE(UI_Settings);
REGISTER_TYPE(UseSavedAudio);

namespace {

constexpr int kStoredOn = 1, kStoredOff = -1;

// A missing key counts as on. A stored value other than 1 counts as off, 0 included.
bool IsStoredOn(const char* key) { return PrefsValueHandler::GetInt(key, kStoredOn) == kStoredOn; }

void StoreAndApply(const char* key, bool on) {
    // Has to come first, since UpdateAudioVolumes reads the preferences and not the members.
    PrefsValueHandler::SetInt(key, on ? kStoredOn : kStoredOff);
    UseSavedAudio::UpdateAudioVolumes();
}

}  // namespace

void UI_Settings::Describe(Fields<UI_Settings>& fields) {
    fields.Inherit<Panel>();
    FIELDS(soundText, musicText, toggleHapticsText, hapticsButton, soundIndicator, musicIndicator, hapticsIndicator);
    METHODS(ToggleSound, ToggleMusic, ToggleHaptics, ReturnToMenu);
}

void UI_Settings::OnFirstFrame() {
    musicOn = IsStoredOn(Consts::prefMusicOn);
    soundOn = IsStoredOn(Consts::prefSoundOn);
    RefreshLabels();
}

void UI_Settings::EnablePanel() {
    Panel::EnablePanel();
    hapticsButton->SetActive(HapticsManager::DeviceValid);
    RefreshLabels();
}

void UI_Settings::ToggleSound() {
    soundOn = !soundOn;
    StoreAndApply(Consts::prefSoundOn, soundOn);
    RefreshLabels();
}

void UI_Settings::ToggleMusic() {
    musicOn = !musicOn;
    StoreAndApply(Consts::prefMusicOn, musicOn);
    RefreshLabels();
}

void UI_Settings::ToggleHaptics() {
    HapticsManager::ToggleHaptics();
    RefreshLabels();
}

void UI_Settings::RefreshLabels() {
    const bool hapticsOn = HapticsManager::IsHapticsEnabled();
    // Label and indicator run opposite ways: while the sound is on, the text offers to mute it and
    // the "On" bool is true.
    soundText->SetCSVLineNo(soundOn ? LocIDs::Settings_MuteAudio : LocIDs::Settings_UnmuteAudio);
    musicText->SetCSVLineNo(musicOn ? LocIDs::Settings_MuteMusic : LocIDs::Settings_UnmuteMusic);
    toggleHapticsText->SetCSVLineNo(hapticsOn ? LocIDs::Disable_Haptics : LocIDs::Enable_Haptics);
    soundIndicator->SetBool("On", soundOn);
    musicIndicator->SetBool("On", musicOn);
    hapticsIndicator->SetBool("On", hapticsOn);
}

void UI_Settings::ReturnToMenu() {
    PanelManager::Instance->DisableScreen(PanelID::Settings);
    // The counterpart of the call in UI_MainMenu::GoToSettings that turned these elements off.
    ManagersMaster::MenuManager()->TurnOnMenuElements(0, false);
}

void UseSavedAudio::UpdateAudioVolumes() {
    for (const std::string& category : Audio::Categories()) {
        // Music follows its own key, and every other category follows the sound key.
        const char* key = category == UI_Settings::MusicCategory ? Consts::prefMusicOn : Consts::prefSoundOn;
        Audio::SetCategoryVolume(category, IsStoredOn(key) ? 1 : 0);
    }
}
