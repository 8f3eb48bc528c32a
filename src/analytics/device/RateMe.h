#pragma once

#include "engine/scene/Component.h"

/// Asks once whether the player enjoys the game.
class RateMe final : public Component {
public:
    static void Describe(Fields<RateMe>& fields);

    void Save() {}          // TODO
    void InitRateMe() {}    // TODO
    void OpenAppStore() {}  // TODO
};
