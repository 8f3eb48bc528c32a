// How notes and chords are written; docs/sound.md explains it. A fault names the line that it is in.
#pragma once

#include "engine/resources/Data.h"

struct Chord {
    int root = 0;                         ///< Semitones above C.
    std::vector<int> intervals{0, 4, 7};  ///< Semitones above the root.
};

/// Something struck. Times are in bars.
struct Stroke {
    double start, length;
    std::string symbol;
    float strength;
};

struct Line {
    std::vector<Stroke> strokes;
    int bars = 0;
    int steps = 0;  ///< In all of its bars.
};

/// Bars are parted by `|` and share their time evenly among their steps. `.` rests and `-` holds.
Line ReadLine(const Data& text);
Chord ReadChord(std::string_view symbol, const Data& text);
/// The keys, lowest first, that a symbol means over a chord. Chords and their tones are built from `lowest` upward.
std::vector<int> ReadKeys(std::string_view symbol, const Chord& chord, int lowest, const Data& text);
/// A note such as F#4, in semitones with middle C at 60.
int ReadKey(std::string_view symbol, const Data& text);
