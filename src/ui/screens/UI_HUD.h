#pragma once

#include "ui/panels/Panel.h"

/// What lies over a running race: the standings and the pause button.
class UI_HUD final : public Panel {
public:
    static inline Ref<UI_HUD> instance;

    /// The standings mark the last place by themselves.
    static void UpdateEliminationTarget() {}

    void OnCreated() override { instance = this; }
};
