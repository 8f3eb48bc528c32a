/*
 * Resolves a collider to its bean and reports whether an attempted kill succeeded.
 */
#include "race/obstacles/Victims.h"

#include "engine/physics/Collision.h"
#include "foundation/Consts.h"

Character* RunnerOf(const Collider& collider) {
    // The tag is read from the collider's own object, not from its body's.
    const Rigidbody* body = collider.Owner().tag == Consts::playerTag ? collider.AttachedBody() : nullptr;
    return body ? body->Owner().Find<Character>() : nullptr;
}

bool Skewer(Character& bean, SceneObject& source, Character::DeathReason reason,
            const Character::DeathSettings& death) {
    return bean.AttemptKill(&source, reason, death) && bean.state == Character::State::Dead;
}
