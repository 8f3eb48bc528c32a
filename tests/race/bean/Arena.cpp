/*
 * Sets up the bare test track and the racers and obstacles that tests put on it. The constructor
 * starts the game, switches off the level that it spawned, lays a floor and forces the race into
 * play. After that AddBean and AddObstacle can fill the track, and Puppet records what happens to
 * a racer before or after handing on to Character.
 */
#include "race/bean/Arena.h"

#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "progression/inventory/InventoryManager.h"
#include "race/GameManager.h"
#include "race/stages/Level.h"
#include "race/stages/LevelManager.h"

namespace {

struct Glider final : Component {
    Vec3 velocity{0};

    // Moves by the frame's time, so at velocity (0, 0, 2) half a second covers 1 m at any frame
    // rate.
    void Tick() override { Owner().SetPosition(Owner().Position() + velocity * Time::Delta()); }
};

REGISTER_TYPE(Glider);
REGISTER_TYPE(Puppet);

}  // namespace

// Only the direction of steering counts: (0, 5) gives (0, 1) with length 1, and zero steering
// gives length 0.
Vec2 Puppet::GetTargetDirection(float& length) {
    length = steering == Vec2(0) ? 0 : 1;
    return Normalized(steering);
}

// A lower placement is better, so a bean placed 3, 1, then 2 keeps 1. It is read after the base
// step.
void Puppet::PhysicsTick() {
    Character::PhysicsTick();
    bestPlacement = std::min(bestPlacement, placement);
}

// Counts the call itself, whatever the base class then does with it.
void Puppet::Die(SceneObject* source, DeathReason reason, const DeathSettings& settings) {
    ++deaths;
    lastDeath = reason;
    Character::Die(source, reason, settings);
}

void Puppet::Stun(bool ignoresCooldown, RagdollReason reason, Vec3 force, std::optional<Vec3> upperBodyForce) {
    lastStun = reason;
    Character::Stun(ignoresCooldown, reason, force, upperBodyForce);
}

ArenaTest::ArenaTest() {
    StartGame();
    // The level manager used below is reached through ManagersMaster, so that has to exist first.
    EXPECT_TRUE(RunUntil([] { return !!ManagersMaster::instance; }));
    RunFrames(3);

    ManagersMaster::LevelManager()->spawnedLevel->Owner().SetActive(false);
    // Seven boxes, centred from z = -5 to z = 55. Each is 1 m high and centred at y = -0.5, which
    // puts the floor's top at y = 0.
    for (int z = -5; z < 60; z += 10)
        Place(fmt::format("{{layer: Ground, at: [0, -0.5, {}], BoxCollider: {{size: [12, 1, 10]}}}}", z));
    Character::activeCharacters.clear();
    GameManager::state = GameManager::State::Gameplay;
    // A start in the past makes the state look long under way.
    GameManager::stateStartTime = -100;
}

Puppet& ArenaTest::AddBean(Vec3 at, Vec2 steering) {
    Puppet& bean = Place("{from: Racers/Racer, Puppet: {}, UpgradeComponent: {saveSlot: Puppet}}").Get<Puppet>();
    bean.SetArt(InventoryManager::GetEquippedItemId(CosmeticType::Bean));
    bean.spawnPosition = at;
    bean.steering = steering;
    bean.timeSinceLastRagdoll = 100;
    bean.Reset(false, true);
    bean.OnRaceStarted();
    // A new bean can change the places of those already here.
    Character::UpdateAllPlacements();
    return bean;
}

// The text is pasted inside an outer pair of braces, so `yaml` must be bare entries separated by
// commas, without braces around the whole.
SceneObject& ArenaTest::AddObstacle(const std::string& yaml, Vec3 velocity) {
    SceneObject& obstacle = Place(fmt::format("{{Rigidbody: {{kinematic: true}}, {}}}", yaml));
    obstacle.Add<Glider>().velocity = velocity;
    return obstacle;
}

bool ArenaTest::RunUntilState(const Character& bean, Character::State state, float seconds) {
    return RunUntil([&] { return bean.state == state; }, seconds);
}
