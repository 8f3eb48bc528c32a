#pragma once

#include "player/Playtest.h"
#include "support/Launch.h"

/// A LaunchTest that is played as playtest plays: by touches and keys, on the real screens.
class GameTest : public LaunchTest {
public:
    Playtest playtest{device};

    /// Starts the game, and taps its way to the main menu.
    void StartAtHome();
    /// Runs lines of a playtest script (docs/playtest.md). A line that fails ends the test.
    void Play(std::string_view script);
};
