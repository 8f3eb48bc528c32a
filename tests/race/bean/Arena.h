#pragma once

#include "race/bean/Character.h"
#include "support/Launch.h"

/// A racer that runs where a test points it.
struct Puppet final : Character {
    Vec2 steering{0};
    int deaths = 0;
    std::optional<DeathReason> lastDeath;
    std::optional<RagdollReason> lastStun;
    int bestPlacement = std::numeric_limits<int>::max();  ///< The best it held at the end of one of its own steps.

    Vec2 GetTargetDirection(float& length) override;
    void PhysicsTick() override;
    void Die(SceneObject* source, DeathReason reason, const DeathSettings& settings) override;
    void Stun(bool ignoresCooldown, RagdollReason reason, Vec3 force, std::optional<Vec3> upperBodyForce = {}) override;
};

/// The real game with its race running, but on a bare floor and with puppets for racers.
/// The floor is 12 m wide, and reaches from z = -10 to z = 60 with a seam every 10 m.
class ArenaTest : public LaunchTest {
public:
    ArenaTest();

    Puppet& AddBean(Vec3 at, Vec2 steering = {0, 0});
    /// A kinematic body that moves steadily. `yaml` gives the rest of it.
    SceneObject& AddObstacle(const std::string& yaml, Vec3 velocity = Vec3(0));
    [[nodiscard]] bool RunUntilState(const Character& bean, Character::State state, float seconds = 6);
};
