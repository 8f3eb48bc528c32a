#pragma once

#include "ui/panels/Panel.h"

/// The pause screen. It stops the game clock, so its buttons are plain and its animator runs on real time.
class UI_Pause final : public Panel {
public:
    static void Describe(Fields<UI_Pause>& fields);

    /// For the panel's `onTransitionOn`.
    static void StopTime() { Time::SetScale(0); }
    static void Unpause();
    static void ReturnToMenu();
};

/// Opens the pause screen, while a round is being run and at no other time.
class PauseButton final : public Component {
public:
    static void Describe(Fields<PauseButton>& fields);

    static void StaticPause();
    void Pause() { StaticPause(); }
};
