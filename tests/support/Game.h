#pragma once

#include "core/Rect.h"
#include "player/Playtest.h"
#include "support/SavedGame.h"

class SceneObject;
class Text;

/// Where an object's area stands, in the pixels of the screen, with y up.
Rect OnScreen(const SceneObject& object);

/// A LaunchTest that is played as playtest plays: by touches and keys, on the real screens.
class GameTest : public SavedGameTest {
public:
    Playtest playtest{device};

    /// Starts the game with `prefs` added to its save, and taps its way to the main menu.
    void StartAtHome(const Prefs& prefs = {});
    /// Runs lines of a playtest script (docs/playtest.md). A line that fails ends the test.
    void Play(std::string_view script);
    /// Touches the middle of the (`index`th) button of this name, on every other frame, whatever comes to stand there.
    void Hammer(std::string_view buttonName, float seconds, int index = 0);

    static std::vector<Ref<Text>> ShownTexts();
    /// Whether one of them reads exactly so.
    static bool IsShown(std::string_view text);
    /// None of them overflows or lacks a glyph.
    static void ExpectLegibleTexts();
    /// In every language, at both ends of the shapes that a phone may have.
    void ExpectLegibleInEveryLanguage();
};
