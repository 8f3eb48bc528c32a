/*
 * Turns a score into sound, one track at a time. PlayScore first resolves the form into Sections,
 * each with its chords already parsed, and then has every Track play through all of them into its
 * own signal before that goes to the mix. Positions are counted in bars until Metre converts them
 * to seconds, which is where tempo and swing come in. Mistakes in the data are reported through
 * Fail on the entry concerned.
 */
#include "Score.h"

#include "Instrument.h"
#include "Notation.h"
#include "Reading.h"

#include <fmt/format.h>

namespace {

constexpr float kTouchDecibels = 1.2f;  ///< No player strikes twice alike.

/// Turns bars into seconds.
class Metre {
public:
    // The offbeat is the point of the beat at which its second half starts: 0.5 without swing, and
    // two thirds with a swing of 1.
    explicit Metre(const Data& score)
        : beats_(NumberOr(score, "beats", 4)), beatSeconds_(60 / score["tempo"].AsNumber()),
          offbeat_(0.5 + NumberOr(score, "swing", 0) / 6) {}

    double Seconds(double bars) const {
        const double beat = std::floor(bars * beats_), within = bars * beats_ - beat;
        // Each half of the beat is stretched or squeezed evenly. With a swing of 1, a quarter of
        // the way into the beat becomes 1/3, half becomes 2/3, and the beat still ends at 1.
        const double swung = within < 0.5 ? 2 * within * offbeat_ : 1 - 2 * (1 - within) * (1 - offbeat_);
        return (beat + swung) * beatSeconds_;
    }

private:
    double beats_, beatSeconds_, offbeat_;
};

/// A run of bars, which takes whatever it does not say from the section that it is `like`.
class Section {
public:
    Section(const Data& score, const Data& name) {
        // Follows the chain of `like` from the named section to the last one it leans on, nearest
        // first. The check for repeats is also what ends a chain that loops.
        for (const Data* next = &name; next; next = lineage_.back()->Find("like")) {
            const Data* section = score["sections"].Find(next->AsText());
            if (!section) next->Fail("no such section");
            if (std::ranges::count(lineage_, section)) next->Fail("a section cannot be like itself");
            for (const Data& entry : section->Entries())
                if (entry.Key() != "like" && entry.Key() != "chords" && !score["tracks"].Find(entry.Key()))
                    entry.Fail("no such track");
            lineage_.push_back(section);
        }
        chordText_ = Find("chords");
        if (!chordText_) name.Fail("the section needs its chords");
        chords_ = ReadLine(*chordText_);
    }

    int Bars() const { return chords_.bars; }

    /// Null for a track that rests.
    const Data* Find(std::string_view track) const {
        // The nearest section that mentions the track decides. An entry that is present but
        // nothing ends the search too, so a section can silence a track that it would otherwise
        // inherit.
        for (const Data* section : lineage_)
            if (const Data* line = section->Find(track)) return line->IsNothing() ? nullptr : line;
        return nullptr;
    }

    Chord ChordAt(double bar) const {
        // Finds the last chord that starts at or before the bar. The small tolerance keeps a
        // stroke that rounding has put just ahead of a change from getting the chord before it.
        const auto next = std::ranges::upper_bound(chords_.strokes, bar + 1e-6, {}, &Stroke::start);
        return next == chords_.strokes.begin() ? Chord() : ReadChord(std::prev(next)->symbol, *chordText_);
    }

private:
    std::vector<const Data*> lineage_;
    const Data* chordText_;
    Line chords_;
};

/// One player, and all that they have played so far.
class Track {
public:
    Track(const Data& data, const Data& instruments, Metre metre)
        : data_(data), instrument_(instruments, data["instrument"]), metre_(metre) {
        data.AllowOnly({"instrument", "level", "pan", "reverb", "lowest", "transpose", "gate", "strum"});
        if (const Data* lowest = data.Find("lowest")) lowest_ = ReadKey(lowest->AsText(), *lowest);
    }

    /// A line shorter than its section repeats.
    void Play(const Section& section, int firstBar) {
        const Data* text = section.Find(data_.Key());
        if (!text) return;
        const Line line = ReadLine(*text);
        if (section.Bars() % line.bars != 0)
            text->Fail(fmt::format("{} bars do not fill a section of {}", line.bars, section.Bars()));
        // A line of 2 bars in a section of 8 is played at bars 0, 2, 4 and 6. The chord is looked
        // up anew for each repeat, so the same symbols can give different keys.
        for (int bar = 0; bar < section.Bars(); bar += line.bars)
            for (const Stroke& stroke : line.strokes)
                Strike(stroke, firstBar + bar,
                       ReadKeys(stroke.symbol, section.ChordAt(bar + stroke.start), lowest_, *text));
    }

    /// Its level counts from the same loudness as every other track's, whatever it plays.
    void SendTo(Mixdown& mix) const {
        if (played_.empty()) data_.Fail("the track never plays");
        // Dividing by the track's own weighted level evens out loud and quiet instruments before
        // `level` is applied.
        mix.Add(played_, FromDecibels(NumberOr(data_, "level", 0)) / SustainedLevel(AsHeard(played_)),
                NumberOr(data_, "pan", 0), NumberOr(data_, "reverb", 0));
    }

private:
    void Strike(const Stroke& stroke, int bar, const std::vector<int>& keys) {
        double start = metre_.Seconds(bar + stroke.start);
        // The length is the difference of two converted times, so swing lengthens or shortens the
        // note as well as moving it.
        const float held = (metre_.Seconds(bar + stroke.start + stroke.length) - start) * NumberOr(data_, "gate", 0.9f);
        const float gain = stroke.strength * FromDecibels(touch_.Range(-kTouchDecibels, kTouchDecibels));
        for (int key : keys) {
            MixInto(played_, instrument_.Note(key + NumberOr(data_, "transpose", 0), held), FramesIn(start), gain);
            // Each further key of the stroke starts this much later, while all share one length
            // and one random touch.
            start += NumberOr(data_, "strum", 0);
        }
    }

    const Data& data_;
    Instrument instrument_;
    Metre metre_;
    int lowest_ = 60;
    RandomStream touch_;
    Signal played_;
};

}  // namespace

double PlayScore(const Data& score, const Data& instruments, Mixdown& mix) {
    const Metre metre(score);
    std::vector<Section> form;
    for (const Data& name : score["form"].Items()) form.emplace_back(score, name);

    int bars = 0;
    for (const Data& data : score["tracks"].Entries()) {
        Track track(data, instruments, metre);
        // Counting starts again for each track, and what the last one leaves is the length of the
        // whole form.
        bars = 0;
        for (const Section& section : form) {
            track.Play(section, bars);
            bars += section.Bars();
        }
        track.SendTo(mix);
    }
    if (bars == 0) score.Fail("the score is empty");
    return metre.Seconds(bars);
}
