/*
 * Runs the bake tool as a separate process on small YAML scores, then loads the clip it wrote and
 * measures pitch, aliasing and error messages. The fixture puts score, instruments and result in
 * the overlay folder, so a baked WAV can be loaded back as a resource under the name it was given.
 * The last test bakes nothing and instead measures the clips listed under Audio.
 */
#include "core/Files.h"
#include "engine/audio/AudioClip.h"
#include "support/Hearing.h"
#include "support/Launch.h"

#include <gmock/gmock.h>

namespace {

class BakeSoundTest : public EngineTest {
public:
    /// Bakes with the game's own instruments, and returns the complaint if there is one.
    std::string Bake(std::string_view name, std::string_view source) {
        const std::string folder = options.overlay;
        WriteResource("Instruments.yaml", *ReadWholeFile(ProgramFolder() / "../Assets/Sources/Audio/Instruments.yaml"));
        WriteResource("Sources/Test.yaml", source);
        // Whatever the tool prints as an error goes to the file "said", which is read back only
        // when the exit status is not zero.
        const int status = std::system(fmt::format("'{0}/bake' '{1}/Sources/Test.yaml' '{1}/{2}.wav' 2> '{1}/said'",
                                                   ProgramFolder().string(), folder, name)
                                           .c_str());
        return status == 0 ? "" : *ReadWholeFile(folder + "/said");
    }

    std::vector<float> Samples(std::string_view name, std::string_view source) {
        EXPECT_EQ(Bake(name, source), "");
        return SamplesOf(*Resources::Load<AudioClip>(name));
    }
};

}  // namespace

TEST_F(BakeSoundTest, InstrumentsAreInTune) {
    for (const char* name : {"Marimba", "Ukulele", "Harp", "Clarinet", "Brass", "RubberBass", "ToyPiano"}) {
        const auto note =
            Samples(name, fmt::format("{{loudness: -20, layers: [{{instrument: {}, notes: A5, step: 0.4}}]}}", name));
        // There are 1200 cents to an octave and A5 is 880 Hz, so an offset of 100 is one semitone
        // up, about 932 Hz.
        const auto levelAt = [&](int cents) { return LevelAt(note, 880 * std::exp2(cents / 1200.0)); };
        EXPECT_GT(levelAt(0), 5 * std::max(levelAt(-100), levelAt(100))) << name;
        // Finds the offset from -15 to 14 cents at which the note is loudest. It may be at most 7
        // cents off, which at the upper side is about 883.6 Hz.
        EXPECT_LE(std::abs(std::ranges::max(std::views::iota(-15, 15), {}, levelAt)), 7) << name;
    }
}

TEST_F(BakeSoundTest, AHighSawDoesNotAlias) {
    const auto saw = Samples("Saw", "{loudness: -20, layers: [{wave: Saw, hz: 5000, length: 0.5}]}");
    // A harmonic above half the sample rate folds back to the sample rate minus its frequency, so
    // the fifth, at 25000 Hz, would be heard at kSampleRate - 25000.
    for (int harmonic = 5; harmonic <= 8; ++harmonic)
        EXPECT_LT(LevelAt(saw, kSampleRate - 5000 * harmonic), LevelAt(saw, 5000) / 3000);
}

TEST_F(BakeSoundTest, AFaultNamesItsLine) {
    const std::string score = "{loudness: -20, tempo: 99, form: [A], tracks: {tune: {instrument: Harp}}, sections:\n";
    for (const auto& [source, complaint] : {
             std::pair(score + "{A: {chords: C, tune: H4}}}", ":2: cannot read 'H4'"),
             {score + "{A: {chords: C | F | G, tune: 1 | 5}}}", ":2: 2 bars do not fill"},
             {score + "{A: {chords: C, drums: x}}}", ":2: no such track"},
             {score + "{A: {like: A}}}", ":2: a section cannot be like itself"},
             {"{loudness: -20, layers:\n[{instrument: Kazoo, notes: x}]}", ":2: no such instrument"},
         })
        EXPECT_THAT(Bake("Broken", source), testing::HasSubstr(complaint));
}

TEST_F(BakeSoundTest, NoSoundOfTheGameClipsOrClicks) {
    const std::vector<std::string> paths = Resources::List("Audio", AudioClip::kExtension);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto clip = Resources::Load<AudioClip>(path);
        const std::vector<float> samples = SamplesOf(*clip);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.75f)));

        if (!clip->loops) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
            continue;
        }
        // The step across the seam is no greater than those that lead up to it.
        float steepest = 0.001f;
        // Needs a loop of more than 400 samples, because the index is unsigned and the sample
        // before it is read too.
        for (size_t i = samples.size() - 400; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(std::abs(samples.front() - samples.back()), 1.5f * steepest);
    }
}
