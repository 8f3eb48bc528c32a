// How an obstacle finds the bean that touches it, and deals with it.
#pragma once

#include "race/bean/Character.h"

/// The bean whose upright body this is; null for a limb, or anything else.
Character* RunnerOf(const Collider& collider);

/// True only if that killed it. A bean that has finished goes limp and lives.
bool Skewer(Character& bean, SceneObject& source, Character::DeathReason reason, const Character::DeathSettings& death);

/// Death on a point: limp, and slow to come back.
inline constexpr Character::DeathSettings kSkeweredDeath{.ragdoll = true, .forceResetRagdollOnRespawn = true};
