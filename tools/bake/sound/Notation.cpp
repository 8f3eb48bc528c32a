/*
 * Turns written music into numbers. A line becomes strokes timed in bars, and the symbol of each
 * stroke is read later, alone or against a chord, into semitone keys. Every parser receives the
 * data node it reads from, so that a fault can be reported there.
 */
#include "Notation.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <map>
#include <sstream>

namespace {

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;
constexpr float kAccent = 1.35f, kGhost = 0.5f;

[[noreturn]] void FailSymbol(std::string_view symbol, const Data& text) {
    text.Fail(fmt::format("cannot read '{}'", symbol));
}

/// Takes a letter and its sharp or flat off the front, and gives its semitones above C.
int TakeNoteName(std::string_view& symbol, const Data& text) {
    // The position of a letter in this string is its semitone: D is at 2, F at 5 and B at 11.
    const size_t natural = symbol.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(symbol[0]);
    if (natural == std::string_view::npos) FailSymbol(symbol, text);
    symbol.remove_prefix(1);
    // The difference is 1 for a sharp, -1 for a flat and 0 otherwise. The result can leave the
    // octave: Cb gives -1.
    const int accidental = symbol.starts_with('#') - symbol.starts_with('b');
    symbol.remove_prefix(accidental != 0);
    return natural + accidental;
}

// The lowest key of this pitch class at or above `lowest`. The second remainder corrects negative
// ones: from 50 to class 0 the first leaves -2, which becomes 10, giving 60.
int FirstFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

Stroke MakeStroke(double start, double length, std::string symbol) {
    const float strength = symbol.ends_with('!') ? kAccent : symbol.ends_with('~') ? kGhost : 1;
    if (strength != 1) symbol.pop_back();
    return {start, length, symbol, strength};
}

}  // namespace

Line ReadLine(const Data& text) {
    Line line;
    // Kept across bars, so a hold can carry a stroke over the bar line. A hold after a rest, or at
    // the very start, stays silent.
    bool sounding = false;
    std::istringstream bars(text.AsText());
    for (std::string bar; std::getline(bars, bar, '|'); ++line.bars) {
        std::istringstream words(bar);
        const std::vector<std::string> steps(std::istream_iterator<std::string>(words), {});
        if (steps.empty()) text.Fail("a bar is empty");
        line.steps += steps.size();

        // In `C4 - . E4` each step is a quarter of the bar: C4 starts at 0 and lasts 0.5, and E4
        // starts at 0.75.
        const double step = 1.0 / steps.size();
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] != "-") {
                sounding = steps[i] != ".";
                if (sounding) line.strokes.push_back(MakeStroke(line.bars + i * step, step, steps[i]));
            } else if (sounding) {
                line.strokes.back().length += step;
            }
        }
    }
    if (line.bars == 0) text.Fail("a line is empty");
    return line;
}

Chord ReadChord(std::string_view symbol, const Data& text) {
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 9}}, {"sus", {0, 5, 7}}};
    // This also strips the root from the symbol, so `F#m7` leaves 6 and the quality `m7`.
    const int root = TakeNoteName(symbol, text);
    const auto quality = kQualities.find(symbol);
    if (quality == kQualities.end()) FailSymbol(symbol, text);
    return {root, quality->second};
}

int ReadKey(std::string_view symbol, const Data& text) {
    std::string_view octave = symbol;
    const int pitchClass = TakeNoteName(octave, text);
    if (octave.size() != 1 || !std::isdigit(octave[0])) FailSymbol(symbol, text);
    // F#4 gives 60 + 6 = 66, and A3 gives 60 + 9 - 12 = 57.
    return kMiddleC + pitchClass + kOctave * (octave[0] - '4');
}

std::vector<int> ReadKeys(std::string_view symbol, const Chord& chord, int lowest, const Data& text) {
    // Each side of a plus is read by itself: `1+5` over C major from 48 gives 48 and 55.
    if (const size_t plus = symbol.find('+'); plus != std::string_view::npos) {
        std::vector<int> keys = ReadKeys(symbol.substr(0, plus), chord, lowest, text);
        std::ranges::copy(ReadKeys(symbol.substr(plus + 1), chord, lowest, text), std::back_inserter(keys));
        return keys;
    }

    const int root = FirstFrom(lowest, chord.root);
    if (symbol == "x") return {kMiddleC};
    if (symbol == "1") return {root};
    if (symbol == "3") return {root + chord.intervals[1]};
    if (symbol == "5") return {root + chord.intervals[2]};
    if (symbol == "8") return {root + kOctave};
    // Anything else is a note name, which ignores the chord.
    if (symbol != "c") return {ReadKey(symbol, text)};

    // Kept within one octave, each voice moves only a little from chord to chord.
    std::vector<int> keys;
    // G major from 60 gives 67, 71 and 62, sorted into 62, 67 and 71.
    for (int interval : chord.intervals) keys.push_back(FirstFrom(lowest, chord.root + interval));
    std::ranges::sort(keys);
    return keys;
}
