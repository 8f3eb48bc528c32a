/*
 * Checks the settings by ear and across launches: the game's output is recorded and its level
 * compared with two thresholds, while the toggles are tapped as on the screen. Recording has to be
 * started before anything is listened to.
 */
#include "engine/audio/Audio.h"
#include "engine/canvas/Text.h"
#include "support/Game.h"
#include "support/Hearing.h"
#include "ui/localisation/LocManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/UI_Settings.h"

namespace {

constexpr float kAudible = 0.003f, kSilent = 0.0001f;

struct SettingsTest : GameTest {
    /// Of the menu's music and ambience, once any click has died away.
    float Loudness() {
        // The first second is listened to and thrown away; the level comes from the next two.
        Listen(*this, 1);
        return LevelOf(Listen(*this, 2).left);
    }

    static std::string MusicLabel() {
        return PanelManager::Instance->Get<UI_Settings>(PanelID::Settings).musicText->Owner().Get<Text>().text;
    }
};

TEST_F(SettingsTest, EachMuteSilencesItsOwnPartOfTheMix) {
    StartAtHome();
    Audio::StartRecording();
    Play("tap Settings\ntap UI_Settings.ToggleSound");
    const float music = Loudness();
    EXPECT_GT(music, kAudible);

    Play("tap UI_Settings.ToggleMusic");
    // Sound is still off from the first step, so this must stay unheard along with the muted
    // music.
    Audio::Play("Stingers/Win");
    EXPECT_LT(Loudness(), kSilent);

    Play("tap UI_Settings.ToggleSound");
    const float ambience = Loudness();
    EXPECT_GT(ambience, kSilent);
    EXPECT_LT(ambience, music);
}

TEST_F(SettingsTest, EverySettingOutlastsTheLaunch) {
    InChildProcess([&] {
        StartAtHome();
        Play(R"(tap Settings
                tap UI_Settings.ToggleMusic
                tap UI_Settings.ToggleSound
                tap LocNotifier.ChangeToPreviousLanguage
                tap TargetFPSNotifier.Previous)");
        Stop();
    });
    // StartGame rather than StartAtHome, so that recording begins before the menu is reached.
    StartGame();
    Audio::StartRecording();
    EXPECT_LT(LevelOf(Listen(*this, 4).left), kSilent) << "From the splash on";

    Play("home\ntap Settings");
    EXPECT_EQ(LocManager::instance->currentLanguage, LocLanguages::Arabic);
    // With the music muted, the label offers the opposite, to unmute it.
    EXPECT_EQ(MusicLabel(), LocManager::instance->Get(LocIDs::Settings_UnmuteMusic));
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(SettingsTest, AnyStoredValueButOneIsOff) {
    StartAtHome({{"MusicOn", 0}});
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0);
    Play("tap Settings\ntap UI_Settings.ToggleMusic");
    EXPECT_EQ(Audio::CategoryVolume("Music"), 1);
}

}  // namespace
