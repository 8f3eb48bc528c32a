#pragma once

#include "engine/scene/Component.h"

/// Asks once whether the player enjoys the game.
class RateMe final : public Component {
public:
    bool hasShownPopup = false;
    int requestRateMeAtEndOfRaceID = 4;

    static void Describe(Fields<RateMe>& fields);

    bool ShowRateMe() { return false; }  // TODO
    void Save() {}                       // TODO
    void InitRateMe() {}                 // TODO
    void OpenAppStore() {}               // TODO
};
