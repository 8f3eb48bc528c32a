#pragma once

/// The game's languages, in the order of the text table's columns. The values
/// are stored, so they never change.
enum class LocLanguages {
    English = 0,
    French = 1,
    Italian = 2,
    German = 3,
    Spanish = 4,
    Chinese_Simplified = 5,
    Chinese_Traditional = 6,
    Japanese = 7,
    Korean = 8,
    Brazilian_Portuguese = 9,
    Russian = 10,
    Thai = 11,
    Arabic = 12,
};

inline constexpr int kLanguageCount = 13;
