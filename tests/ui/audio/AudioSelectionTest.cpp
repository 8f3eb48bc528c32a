/*
 * Checks how a purpose, such as UI_In, is turned into a sound id and played. The first test walks
 * the game's own settings, while the others launch the whole game and drive its selection manager,
 * its UI triggers or its recorded output. Settings that a test replaces are written before the
 * launch. Many checks use the result of StopAudio, which tells whether the purpose was playing and
 * also silences it for the next step.
 */
#include "engine/audio/AudioSettings.h"
#include "engine/audio/Voice.h"
#include "engine/resources/Read.h"
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "support/Hearing.h"
#include "support/Launch.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/audio/AudioUITrigger.h"
#include "ui/audio/NolbrookAudioUITrigger.h"

#include <gmock/gmock.h>

using enum AudioSoundRelationType;

namespace {

class AudioSelectionTest : public LaunchTest {
public:
    // The managers come up some frames after the game starts, so this runs frames until their
    // master exists before it asks for the selection manager.
    AudioFilesSelectionManager& Launch() {
        StartGame();
        EXPECT_TRUE(RunUntil([] { return !!ManagersMaster::instance; }));
        return *ManagersMaster::AudioFilesSelectionManager();
    }
};

}  // namespace

TEST_F(EngineTest, EveryPurposeHasASoundAndEveryIdAClip) {
    const auto defaults = Resources::Load<AudioFilesSettings>("DefaultAudioFilesSettings");
    // Compares two truths: DO_NOT_PLAY_AUDIO must have no ids, and each other purpose must have at
    // least one.
    for (AudioSoundRelationType purpose : EnumValues<AudioSoundRelationType>())
        EXPECT_EQ(defaults->IdsOf(purpose).empty(), purpose == DO_NOT_PLAY_AUDIO) << EnumName(purpose);

    std::vector<std::string> paths = Resources::List("Audio/Events");
    paths.push_back(defaults->resourcePath);
    for (const std::string& path : paths) {
        for (const auto& entry : Resources::Load<AudioFilesSettings>(path)->soundCollection) {
            // The name in the settings must survive the trip to an enumerator and back, which a
            // misspelt one could not.
            EXPECT_EQ(EnumName(entry.soundRelation), entry.serialisedSoundRelation);
            for (const std::string& id : entry.soundIDs) Audio::Play(id);  // Logs an error if it is unknown.
        }
    }
    for (const auto& [id, settings] : AudioSettings::Get().sounds) Audio::Play(id);
}

TEST_F(AudioSelectionTest, VariationsComeFromEveryEntryOfAPurpose) {
    // The expectations below need the entry with the unknown name to count towards SFX_PickupCoin,
    // since Step2 is listed nowhere else and must still be drawn.
    WriteResource("DefaultAudioFilesSettings.yaml", R"(soundCollection:
      - {serialisedSoundRelation: SFX_PickupCoin, soundIDs: ["", Effects/Step1]}
      - {serialisedSoundRelation: Misspelt, soundIDs: [Effects/Step2]}
      - {serialisedSoundRelation: UI_In, soundIDs: [""]})");
    AudioFilesSelectionManager& sounds = Launch();
    EXPECT_EQ(sounds.GetFirstAudioIdOrDefault(SFX_PickupCoin), "Effects/Step1");
    std::set<std::string> drawn;
    // With two ids drawn evenly, the chance that 40 draws miss one of them is about 2 in a million
    // million.
    for (int i = 0; i < 40; ++i) drawn.insert(*sounds.GetRandomAudioIdOrDefault(SFX_PickupCoin));
    EXPECT_THAT(drawn, testing::ElementsAre("Effects/Step1", "Effects/Step2"));
    EXPECT_FALSE(sounds.PlayRandomAudio(UI_In));
    EXPECT_FALSE(sounds.StopAudio(UI_In));
}

TEST_F(AudioSelectionTest, ARunningEventsSoundsComeFirst) {
    WriteResource("Lucky.yaml", R"(soundCollection:
      - {serialisedSoundRelation: UI_In, soundIDs: [Effects/Step1, Effects/Step2]}
      - {serialisedSoundRelation: UI_Out, soundIDs: [""]})");
    AudioFilesSelectionManager& sounds = Launch();
    auto& perEvent = ThemedEventManager::settings->eventAudioSettings;
    // The list is indexed by the event's enum value, so it is first given one slot for each event
    // type and then only the slot of this event is filled.
    perEvent.assign(EnumMembers<ThemedEventTypes>().size(), {});
    perEvent[static_cast<size_t>(ThemedEventTypes::StPatricksDay2020)] = {Resources::Load<AudioFilesSettings>("Lucky")};
    EXPECT_EQ(sounds.PlayAudio(UI_In)->id, "Interface/In");

    ASSERT_TRUE(ThemedEventManager::ScheduleStartNewEvent(ThemedEventTypes::StPatricksDay2020, true));
    // The default sound was started before the event, yet it must still count as playing although
    // the event's own ids now come first.
    EXPECT_TRUE(sounds.IsPlayingAudio(UI_In));
    EXPECT_EQ(sounds.PlayAudio(UI_In)->id, "Effects/Step1");
    // The event's ids replace the defaults for a purpose and do not join them, so no draw may give
    // the default. UI_Out, for which the event yields nothing, goes back to the default id.
    for (int i = 0; i < 20; ++i) EXPECT_NE(sounds.GetRandomAudioIdOrDefault(UI_In), "Interface/In");
    EXPECT_EQ(sounds.GetFirstAudioIdOrDefault(UI_Out), "Interface/Out");

    // One call has to end both the default sound from before the event and the event's own.
    EXPECT_TRUE(sounds.StopAudio(UI_In));
    EXPECT_FALSE(Audio::IsPlaying("Interface/In") || Audio::IsPlaying("Effects/Step1"));
}

TEST_F(AudioSelectionTest, TriggersPlayUnlessIgnored) {
    AudioFilesSelectionManager& sounds = Launch();
    SceneObject& button =
        Place("{name: Buy, AudioUITrigger: {ignore: true}, NolbrookAudioUITrigger: {type: Purchase}}");

    auto& click = button.Get<NolbrookAudioUITrigger>();
    // A button that cannot be pressed sounds UI_OFF in place of its purchase sound. The two stops
    // clear the round, so that the second one starts silent.
    for (bool interactable : {false, true}) {
        click.OnSetButtonInteractable(interactable);
        click.PlayAudio();
        EXPECT_EQ(sounds.StopAudio(UI_Purchase), interactable);
        EXPECT_EQ(sounds.StopAudio(UI_OFF), !interactable);
    }

    auto& trigger = button.Get<AudioUITrigger>();
    // The ignore flag holds back PlaySFX, but PlayMenuMusic below still plays, and it ends the
    // gameplay ambience as well.
    trigger.PlaySFX("UI_Tick");
    EXPECT_FALSE(sounds.IsPlayingAudio(UI_Tick));
    sounds.PlayAudio(AMB_Gameplay);
    trigger.PlayMenuMusic();
    EXPECT_TRUE(sounds.IsPlayingAudio(Mus_Menu));
    EXPECT_FALSE(sounds.IsPlayingAudio(AMB_Gameplay));

    trigger.ignore = false;
    trigger.PlaySFX("UI_Tick");
    trigger.StopAudio("Hush");
    EXPECT_TRUE(sounds.IsPlayingAudio(UI_Tick));
    // Three calls by string have been made and two errors are expected, one giving the path of the
    // object and one for a name that is no purpose.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("string version!\nPath is: /Buy"),
                                                   testing::HasSubstr("\"Hush\". However this is NOT a valid")));
    // The purpose given stands for its whole category: naming the gameplay music also stops the
    // menu music.
    trigger.StopAudioCategory(Mus_Gameplay);
    EXPECT_FALSE(sounds.IsPlayingAudio(Mus_Menu));
}

TEST_F(AudioSelectionTest, AKnockStandsOutOfTheRaceMusicWithoutClipping) {
    AudioFilesSelectionManager& sounds = Launch();
    Audio::StartRecording();
    sounds.PlayAudio(Mus_Gameplay);
    sounds.PlayAudio(AMB_Gameplay);
    // The music alone is the yardstick, so it is measured before the knock. The floor of 0.02
    // keeps the later comparison from passing against near silence.
    const float music = LevelOf(Listen(*this, 3).left);
    EXPECT_GT(music, 0.02f);

    Place("AudioListener: {}");
    // The knock is 10 units from the origin, as 6 and 8 are the sides of a right triangle. The
    // music plays on, so the level and the ceiling of 0.9 apply to the mix.
    sounds.PlaySpatialAudio(SFX_Impact_Player_Bonk, Place("at: [0, -6, 8]"));
    const Heard knock = Listen(*this, 0.1f);
    EXPECT_GT(LevelOf(knock.left), 1.5f * music);
    EXPECT_LT(std::ranges::max(knock.left), 0.9f);
}
