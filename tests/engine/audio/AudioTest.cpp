/*
 * Plays generated tones and measures what comes out of the mixer. Most tests write a tone file,
 * start recording, change one thing such as a volume, a position or the time scale, and compare
 * levels before and after. Recording has to be started before a level can be read. The last two
 * tests start the engine themselves, because they must set up the sound library's environment
 * first.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerSnapshot.h"
#include "engine/scene/Time.h"
#include "support/Hearing.h"
#include "support/Launch.h"

namespace {

// The tones lie far apart so that a filter can remove one and spare the other. Levels below
// `kSilence` count as none.
constexpr float kLow = 200, kHigh = 6000, kSilence = 1e-4f;

class AudioTest : public EngineTest {
public:
    /// A low and a high tone together.
    void WriteTones(std::string_view id, float seconds, bool loops) {
        std::vector<int16_t> samples(seconds * kSampleRate);
        // Two tones of amplitude 8000 peak at 16000 at most, well within 16 bits. Looped files
        // here last 1 or 3.1 seconds, in which both tones complete whole cycles, so the ends join
        // smoothly.
        for (size_t i = 0; i < samples.size(); ++i)
            for (float hertz : {kLow, kHigh}) samples[i] += 8000 * std::sin(2 * M_PI * hertz * i / kSampleRate);
        WriteResource(fmt::format("Audio/{}.wav", id), EncodeWav(samples, 1, loops));
    }

    /// Once fades and ramps are over.
    Heard Settled() {
        // The wait must outlast the longest fade in use, such as the 0.2 second snapshot
        // transition.
        RunSeconds(0.5f);
        return Listen(*this, 0.2f);
    }
    float Level() { return LevelOf(Settled().left); }
};

}  // namespace

TEST_F(AudioTest, ASoundLastsAsLongWhetherOrNotAnythingIsMixed) {
    WriteTones("Interface/Tones", 0.51f, false);
    const auto framesPlayed = [&] {
        const int start = Time::FrameCount();
        Audio::Play("Interface/Tones");
        EXPECT_TRUE(RunUntil([] { return !Audio::IsPlaying("Interface/Tones"); }));
        return Time::FrameCount() - start;
    };
    // An interface sound runs on even with game time stopped.
    Time::SetScale(0);
    // 0.51 seconds is 30.6 frames at 60 a second, so the sound is over on the 31st.
    EXPECT_EQ(framesPlayed(), 31);
    EXPECT_TRUE(Audio::TakeRecording().empty());

    Audio::StartRecording();
    EXPECT_EQ(framesPlayed(), 31);
    EXPECT_GT(LevelOf(Audio::TakeRecording()), 0.1f);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(AudioTest, VolumesMultiplyAndAMutedSoundPlaysOn) {
    WriteTones("Music/Tones", 1, true);
    Audio::StartRecording();
    Audio::Play("Music/Tones");
    const float full = Level();
    ASSERT_GT(full, 0.1f);

    // Starts muted and then goes to full, which shows that the sound kept playing unheard. Effects
    // gets the opposite volume each time, to show that it has no say over music. The last pair
    // gives 0.5 * 0.5, a quarter of the full level.
    for (const auto [music, global] : {std::pair(0.0f, 1.0f), {1, 1}, {1, 0}, {0.5f, 0.5f}}) {
        Audio::SetCategoryVolume("Effects", 1 - music);
        Audio::SetCategoryVolume("Music", music);
        Audio::SetGlobalVolume(global);
        EXPECT_NEAR(Level(), full * music * global, 0.001f) << music << " " << global;
        EXPECT_TRUE(Audio::IsPlaying("Music/Tones"));
    }
}

TEST_F(AudioTest, ASnapshotMufflesAndTheDefaultRestores) {
    WriteTones("Music/Tones", 1, true);
    Audio::StartRecording();
    Audio::Play("Music/Tones");
    const Heard plain = Settled();

    Audio::TransitionTo(*Resources::Load<MixerSnapshot>("Audio/Snapshots/MusicLowPass"), 0.2f);
    const Heard muffled = Settled();
    // The high tone must fall below a tenth, while the low one keeps more than half.
    EXPECT_LT(LevelAt(muffled.left, kHigh), LevelAt(plain.left, kHigh) / 10);
    EXPECT_GT(LevelAt(muffled.left, kLow), LevelAt(plain.left, kLow) / 2);

    Audio::TransitionTo(*Resources::Load<MixerSnapshot>("Audio/Snapshots/Default"), 0);
    EXPECT_NEAR(LevelAt(Settled().left, kHigh), LevelAt(plain.left, kHigh), 0.002f);
}

TEST_F(AudioTest, AnEmitterIsHeardFromWhereItStands) {
    WriteTones("Machines/Tones", 1, true);
    Audio::StartRecording();
    // The listener stands away from the origin, so distances measured from the origin would fail.
    SceneObject& ears = Place("{at: [0, 0, 100], AudioListener: {}}");
    SceneObject& machine = Place("{at: [0, 0, 101], SoundEmitter: {sound: Machines/Tones, range: 21}}");
    const float near = Level();
    ASSERT_GT(near, 0.1f);

    machine.SetPosition({0, 0, 111});
    // The level falls evenly from distance 1 to the range of 21. At 11 that leaves (21 - 11) / (21
    // - 1), or half.
    EXPECT_NEAR(Level(), near / 2, near / 50);
    machine.SetPosition({0, 0, 122});
    EXPECT_LT(Level(), kSilence);

    machine.SetPosition({5, 0, 100});
    const Heard onTheRight = Settled();
    EXPECT_GT(LevelOf(onTheRight.right), 2 * LevelOf(onTheRight.left));
    // The machine stays put; turning the listener about swaps the sides.
    ears.SetEuler({0, 180, 0});
    const Heard turned = Settled();
    EXPECT_GT(LevelOf(turned.left), 2 * LevelOf(turned.right));

    // Unlike the interface sound above, a machine falls silent with game time and is heard again
    // once it resumes.
    Time::SetScale(0);
    EXPECT_LT(Level(), kSilence);
    Time::SetScale(1);
    EXPECT_GT(Level(), 0.1f);
    machine.SetActive(false);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(AudioTest, ALoopEndsWithItsObjectAndABangOutlivesIt) {
    WriteTones("Effects/Loop", 1, true);
    // Long enough to be still sounding when `Level` listens, 0.5 to 0.7 seconds after the object
    // has gone.
    WriteTones("Effects/Bang", 2, false);
    Audio::StartRecording();
    SceneObject& object = SceneObject::Make("Doomed");
    Audio::Play("Effects/Loop", object, {.blend = 1});
    Audio::Play("Effects/Bang", object, {.blend = 1});
    object.DestroyNow();
    EXPECT_GT(Level(), 0.1f);
    EXPECT_FALSE(Audio::IsPlaying("Effects/Loop"));
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapAndNeverDoubles) {
    WriteTones("Music/Long", 3.1f, true);
    WriteTones("Music/Other", 1, true);
    Audio::StartRecording();
    Audio::Play("Music/Other");
    // Playing music that is already on returns the same sound instead of starting a second one. It
    // also replaces the other track.
    EXPECT_EQ(Audio::Play("Music/Long"), Audio::Play("Music/Long"));
    EXPECT_FALSE(Audio::IsPlaying("Music/Other"));

    // The reference level. The seven seconds that follow cross the 3.1 second loop point twice.
    const Heard first = Settled();
    // A sample lost or repeated anywhere would put the high tone out of phase with itself.
    EXPECT_NEAR(LevelAt(Listen(*this, 7).left, kHigh), LevelAt(first.left, kHigh), 0.001f);

    EXPECT_TRUE(Audio::Stop("Music/Long"));
    EXPECT_FALSE(Audio::Stop("Music/Long"));
    EXPECT_LT(Level(), kSilence);
}

TEST_F(AudioTest, CoinsInARowClimbAndStartAgainAfterARest) {
    WriteTones("Effects/Coin", 0.3f, false);
    Audio::StartRecording();
    const auto expectPitch = [&](float semitones) {
        EXPECT_TRUE(Audio::Play("Effects/Coin"));
        // A second coin at the same moment is refused and must not advance the climb, or the next
        // pitch would be too high.
        EXPECT_FALSE(Audio::Play("Effects/Coin"));
        // Two semitones up from 200 Hz is about 224 Hz, four about 252 Hz. Listening for 0.4
        // seconds lets the 0.3 second coin finish before the next.
        EXPECT_GT(LevelAt(Listen(*this, 0.4f).left, kLow * std::exp2(semitones / 12)), 0.05f) << semitones;
    };
    for (float semitones : {0, 2, 4}) expectPitch(semitones);
    RunSeconds(1);
    expectPitch(0);
    // Resets the climb at once, without the rest that was needed above.
    Audio::RestartSequence("Effects/Coin");
    expectPitch(0);
}

TEST_F(AudioTest, NumberedVariantsOfASoundDoNotStartTogether) {
    // Names that differ in their final digit are variants of one sound; "Shovel" ends in a letter
    // and so stands apart.
    for (const char* id : {"Effects/Shove1", "Effects/Shove2", "Effects/Shovel"}) WriteTones(id, 0.3f, false);
    EXPECT_TRUE(Audio::Play("Effects/Shove1"));
    EXPECT_FALSE(Audio::Play("Effects/Shove2"));
    EXPECT_TRUE(Audio::Play("Effects/Shovel"));
    RunSeconds(0.1f);
    // The first variant is still sounding at this point, so what counts is the time since it
    // started, not whether it has ended.
    EXPECT_TRUE(Audio::Play("Effects/Shove2"));
}

TEST_F(AudioTest, ABadIdIsReportedOnce) {
    WriteResource("Audio/Effects/Broken.wav", "RIFF");
    // In turn a missing file, an unknown category and a file that breaks off after its first four
    // bytes. Asking twice must add no second error.
    for (const char* id : {"Effects/Missing", "Nowhere/Coin", "Effects/Broken"}) {
        EXPECT_FALSE(Audio::Play(id));
        EXPECT_FALSE(Audio::Play(id));
        EXPECT_EQ(TakeErrors().size(), 1) << id;
    }
}

TEST_F(LaunchTest, WithoutASoundCardTheGameIsSilentAndCalm) {
    // Set before the engine starts, since OpenAL Soft reads it when it is initialised. With
    // speakers reported but no driver, playback has to be tracked without a device.
    setenv("ALSOFT_DRIVERS", "none", true);
    device.info.hasSpeakers = true;
    StartEngine();
    Audio::Play("Music/Menu");
    RunSeconds(1);
    EXPECT_TRUE(Audio::IsPlaying("Music/Menu"));
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(LaunchTest, APausedApplicationStopsTheSoundCard) {
    const std::filesystem::path mix = options.overlay / "mix.wav";
    // OpenAL Soft's wave driver writes its output to a file, so a growing file shows that the
    // device is running.
    WriteResource("openal.conf", fmt::format("[general]\ndrivers = wave\n[wave]\nfile = {}\n", mix.string()));
    setenv("ALSOFT_CONF", (options.overlay / "openal.conf").c_str(), true);
    device.info.hasSpeakers = true;
    StartEngine();
    const auto isMixing = [&] {
        const auto before = file_size(mix);
        // Waits in real time, because the driver mixes on its own thread and not by the test's
        // frames.
        usleep(400'000);
        return file_size(mix) > before;
    };
    for (bool paused : {true, false}) {
        device.Send(PauseEvent{paused});
        // Gives the engine a frame in which to handle the event before the file is watched.
        RunFrames(1);
        EXPECT_EQ(isMixing(), !paused);
    }
}
