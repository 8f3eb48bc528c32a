#pragma once

#include "engine/canvas/Button.h"

/// Beside a plain button: a click on any such button deadens them all for a moment, so that a quick second tap cannot
/// change the screen twice.
class GlobalCooldownButton final : public Component {
public:
    static constexpr float buttonCooldown = 0.2f;  ///< Seconds of real time.

    void SetInteractable(bool interactable) { button->interactable = interactable; }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static bool IsOnCooldown() { return timerRoutine.IsRunning(); }
    static void TriggerCooldown(GlobalCooldownButton& clicked);
    static Routine CoolDown();
    static void SetAllInteractable(bool interactable);

    static inline RoutineHandle timerRoutine;
    static inline Ref<GlobalCooldownButton> lastButton;
    static inline std::vector<Ref<GlobalCooldownButton>> buttons;

    Ref<Button> button;
    Subscription clicks_;
};
