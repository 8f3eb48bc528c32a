#pragma once

#include "ui/panels/Panel.h"

class UILocLabelBase;

/// The settings screen. Each label says what a tap on its button would do.
class UI_Settings final : public Panel {
public:
    static constexpr std::string_view MusicCategory = "Music";

    Ref<UILocLabelBase> soundText;
    Ref<UILocLabelBase> musicText;
    Ref<UILocLabelBase> toggleHapticsText;
    Ref<SceneObject> hapticsButton;  ///< Shown only on a device that can vibrate.
    /// These show the three settings at a glance, through their "On" bools.
    Ref<Animator> soundIndicator, musicIndicator, hapticsIndicator;

    static void Describe(Fields<UI_Settings>& fields);

    void ToggleSound();
    void ToggleMusic();
    void ToggleHaptics();
    void ReturnToMenu();

    void OnFirstFrame() override;

private:
    void EnablePanel() override;
    void RefreshLabels();

    bool musicOn = true;
    bool soundOn = true;
};

/// Applies the stored music and sound settings when the game starts.
class UseSavedAudio final : public Component {
public:
    static void UpdateAudioVolumes();

    void OnFirstFrame() override { UpdateAudioVolumes(); }
};
