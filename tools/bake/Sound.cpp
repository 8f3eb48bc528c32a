/*
 * Parses a sound description and turns it into a finished mix. One with `tracks` is a score, mixed
 * in stereo; any other is a recipe of layers and phrases, mixed in mono. Both gather their parts
 * first, then add the room's answer, then set the loop, and leave levelling and encoding to the
 * mixdown.
 */
#include "Sound.h"

#include "core/Files.h"
#include "sound/Instrument.h"
#include "sound/Notation.h"
#include "sound/Reading.h"
#include "sound/Score.h"

#include <fmt/format.h>

namespace {

Data Parse(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) throw DataError(fmt::format("{}: cannot be read", file.string()));
    return Data::Parse(*text, file.string());
}

/// A few notes on one instrument, `step` seconds apart.
void PlayPhrase(const Data& phrase, const Data& instruments, Signal& whole) {
    phrase.AllowOnly({"instrument", "notes", "step", "at", "level"});
    Instrument instrument(instruments, phrase["instrument"]);
    const Line line = ReadLine(phrase["notes"]);
    // Strokes are timed in bars, so this is the average length of a bar: 4 steps of 0.1 seconds in
    // 2 bars give 0.2.
    const double barSeconds = NumberOr(phrase, "step", 0.1f) * line.steps / line.bars;
    for (const Stroke& stroke : line.strokes) {
        const std::vector<int> keys = ReadKeys(stroke.symbol, {}, 0, phrase["notes"]);
        // Dividing by the root keeps a chord about as strong as one note: each of 4 keys plays at
        // half gain.
        const float gain = stroke.strength * FromDecibels(NumberOr(phrase, "level", 0)) / std::sqrt(keys.size());
        for (int key : keys)
            MixInto(whole, instrument.Note(key, stroke.length * barSeconds),
                    FramesIn(NumberOr(phrase, "at", 0) + stroke.start * barSeconds), gain);
    }
}

Mixdown MixRecipe(const Data& recipe, const Data& instruments) {
    recipe.AllowOnly({"loudness", "loop", "reverb", "room", "layers"});
    Signal whole;
    for (const Data& layer : recipe["layers"].Items())
        layer.Find("instrument") ? PlayPhrase(layer, instruments, whole) : Layer(layer).Play(whole);
    // Silence must stop here, because finishing divides by the measured level and peak.
    if (Peak(whole) == 0) recipe.Fail("the recipe makes no sound");

    Mixdown mix(1);
    mix.Add(whole, 1, 0, NumberOr(recipe, "reverb", 0));
    mix.Reverberate(NumberOr(recipe, "room", 0.7f));
    // A length of 0 means no loop, whereas a score loops over its whole length unless `once` is
    // true.
    mix.Loop(NumberOr(recipe, "loop", 0));
    return mix;
}

Mixdown MixScore(const Data& score, const Data& instruments) {
    score.AllowOnly({"loudness", "once", "room", "tempo", "beats", "swing", "tracks", "sections", "form"});
    Mixdown mix(2);
    const double seconds = PlayScore(score, instruments, mix);
    mix.Reverberate(NumberOr(score, "room", 1.2f));
    if (const Data* once = score.Find("once"); !once || !once->AsBool()) mix.Loop(seconds);
    return mix;
}

}  // namespace

void BakeSound(const std::filesystem::path& source, const std::filesystem::path& output) {
    // The instruments are found two levels up: Music/Theme.yaml uses the Instruments.yaml next to
    // Music.
    const Data sound = Parse(source), instruments = Parse(source.parent_path().parent_path() / "Instruments.yaml");
    Mixdown mix = sound.Find("tracks") ? MixScore(sound, instruments) : MixRecipe(sound, instruments);
    WriteWholeFile(output, mix.Finish(sound["loudness"].AsFloat()));
}
