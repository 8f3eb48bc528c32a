// Finding the way through the screens.
#pragma once

#include "Playtest.h"

/// Waits out the splash.
void AwaitGameScene(Playtest& playtest);
/// The main menu is showing with nothing over it, and Play would take a touch.
bool IsHome();
/// Taps its way there from anywhere, giving up a race if need be.
void GoHome(Playtest& playtest);
/// Taps its way into the next round, and returns as that begins.
void GoToNextRound(Playtest& playtest);
