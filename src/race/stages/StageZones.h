#pragma once

#include "engine/scene/Component.h"
#include "race/bean/Character.h"

/// Kills a bean that falls into it.
class FallDeathCollider final : public Component {
public:
    void OnZoneEnter(Collider& other) override;

private:
    Character::DeathSettings death{.ragdoll = true, .instantRecovery = true};
};

/// A zone about the player's bean. A crusher that leaves it with the bean unharmed was a near miss.
class NearMissChecker final : public Component {
public:
    void OnZoneExit(Collider& other) override;
};

/// Hides its object, which is only there to be seen while a stage is being made.
class DisableInFinal final : public Component {
public:
    void OnActivated() override { Owner().SetActive(false); }
};
