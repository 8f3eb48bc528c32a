#pragma once

#include "engine/scene/Component.h"

/// Brings the menu up, piece by piece, at launch and after every race, and takes it down again.
class MenuManager final : public Component {
public:
    /// After a won race the league bar pays its prize first, and what was earned may lead to another screen than the
    /// main menu. `timeBetween` is game seconds.
    void TurnOnMenuElements(float timeBetween, bool raceCompleted);
    void TurnOffMenuElements(float timeBetween, bool keepBackgroundOn);

private:
    Routine TurnOn(float timeBetween, bool raceCompleted);
    Routine ShowLeagueProgress(float timeBetween, bool raceCompleted);
    Routine OpenNextScreen(bool raceCompleted);
    Routine TurnOff(float timeBetween, bool keepBackgroundOn);
};
