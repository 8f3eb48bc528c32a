#include "foundation/GlobalCooldownButton.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(GlobalCooldownButton);

void GlobalCooldownButton::OnCreated() {
    button = Owner().Get<Button>();
    clicks_ = button->onClick.Subscribe([this] { TriggerCooldown(*this); });
}

void GlobalCooldownButton::OnActivated() {
    SetInteractable(!IsOnCooldown());
    buttons.push_back(this);
}

void GlobalCooldownButton::OnDeactivated() {
    std::erase(buttons, Ref(*this));
    if (lastButton.Get() != this) return;
    // The cooldown ends with the button that it runs on, and must not leave the others dead.
    lastButton = nullptr;
    timerRoutine.Stop();
    SetAllInteractable(true);
}

void GlobalCooldownButton::TriggerCooldown(GlobalCooldownButton& clicked) {
    if (!clicked.IsLive()) return;  // Its own action has hidden it.
    timerRoutine.Stop();
    lastButton = clicked;
    timerRoutine = clicked.StartRoutine(CoolDown());
}

Routine GlobalCooldownButton::CoolDown() {
    SetAllInteractable(false);
    co_await RealSeconds(buttonCooldown);
    SetAllInteractable(true);
    lastButton = nullptr;
}

void GlobalCooldownButton::SetAllInteractable(bool interactable) {
    for (const Ref<GlobalCooldownButton>& other : buttons) other->SetInteractable(interactable);
}
