#pragma once

#include "engine/scene/Component.h"

class UI_EOR final : public Component {  // TODO the panel
public:
    enum class State { Track, Race, RaceAxeSwinging, RaceComplete, League, LeagueUpgrade };

    static inline Ref<UI_EOR> instance;

    State state = State::Track;
};
