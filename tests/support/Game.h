#pragma once

#include "player/Playtest.h"
#include "support/SavedGame.h"

/// A LaunchTest that is played as playtest plays: by touches and keys, on the real screens.
class GameTest : public SavedGameTest {
public:
    Playtest playtest{device};

    /// Starts the game with `prefs` added to its save, and taps its way to the main menu.
    void StartAtHome(const Prefs& prefs = {});
    /// Runs lines of a playtest script (docs/playtest.md). A line that fails ends the test.
    void Play(std::string_view script);
};
