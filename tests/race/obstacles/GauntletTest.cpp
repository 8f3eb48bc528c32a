// Runs beans into the obstacles that the stages are made of.
#include "engine/physics/Rigidbody.h"
#include "player/Courses.h"
#include "race/bean/Arena.h"
#include "race/bean/RagdollHelper.h"
#include "support/Game.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using State = Character::State;
using Stun = Character::RagdollReason;
using Death = Character::DeathReason;

// What an obstacle is expected to do to a runner.
struct Hazard {
    const char* name;
    std::optional<Stun> stun;    ///< One that it must cause.
    std::optional<Death> death;  ///< The only one that it may cause, and must.
};

// GoogleTest finds this by argument lookup and also uses it for the test names, so each name must
// be unique and made of letters, digits or underscores.
void PrintTo(const Hazard& hazard, std::ostream* out) { *out << hazard.name; }

// The two columns are not alike. An empty stun leaves the stuns unchecked, whereas an empty death
// forbids dying altogether, as for FlyIn and Skittles.
const Hazard kHazards[] = {
    {"Hammer", Stun::RagdollTrigger},
    {"Spinner", Stun::RagdollTrigger},
    {"JumpPad", Stun::BouncePad},
    {"Bumper", Stun::RagdollTrigger},
    {"Crusher", {}, Death::Crushed},
    {"Carousel", Stun::RagdollTrigger},
    {"Axe", {}, Death::Cut},
    {"DangerBar", Stun::RagdollTrigger},
    {"BuzzsawSliding", {}, Death::Cut},
    {"DangerFan", Stun::RagdollTrigger},
    {"Spikes", Stun::SideOfSpears, Death::Spiked},
    {"Ring", Stun::RagdollTrigger},
    {"Javelin", Stun::Javelin, Death::Javelined},
    {"PistonWave", Stun::RagdollTrigger},
    {"Launcher", Stun::RagdollTrigger},
    {"Train", Stun::RagdollTrigger},
    {"FlyIn"},
    {"Skittles"},
};

struct GauntletTest : ArenaTest, testing::WithParamInterface<Hazard> {};

TEST_P(GauntletTest, DoesItsHarmAndNoMoreToARunnerThatNeverSwerves) {
    Puppet& bean = AddBean({0, 0, 0});
    std::set<std::optional<Stun>> stuns;
    std::set<Death> deaths;
    // Counts the runs that the bean survives, even if it was stunned on the way.
    int clean = 0;

    // Each run sets off a little later in a fresh obstacle's cycle.
    for (int run = 0; run < 24; ++run) {
        SceneObject& obstacle = Place(fmt::format("{{from: Obstacles/{}, at: [0, 0, 4]}}", GetParam().name));
        // Odd runs take the lane at -0.9 and even ones that at 0.5, so an obstacle is met on both
        // sides of its middle.
        bean.spawnPosition = {run % 2 ? -0.9f : 0.5f, 0, -2};
        bean.steering = {0, 0};
        bean.Reset(false, true);
        // Emptied so that a run without a stun does not report the one from the run before.
        bean.lastStun = {};
        // The wait grows from 2 s in the first run to 4.99 s in the last, which spreads the
        // arrivals over about three seconds of the obstacle's cycle.
        RunSeconds(2 + 0.13f * run);
        bean.steering = {0, 1};

        // Starts above the limit, so a run without a tumble passes the check on it.
        float lowest = 1;
        // Also records the lowest hips as it goes, so it has to be called in every frame and not
        // just at the end.
        const auto isOver = [&] {
            const Vec3 hips = bean.ragdollHelper->hips->Position();
            if (bean.state == State::Stunned && std::abs(hips.x) < 5) lowest = std::min(lowest, hips.y);
            // A run ends by death, by a drop below the track, or when the bean is on its feet 5 m
            // past the obstacle. One that gets stuck does none of these and runs into the time
            // limit.
            return bean.state == State::Dead || hips.y < -1 || (bean.state == State::Alive && bean.position.z > 9);
        };
        ASSERT_TRUE(RunUntil(isOver, 8)) << "Held up for good in run " << run;
        EXPECT_GT(lowest, 0.2f) << "Pressed into the floor in run " << run;
        stuns.insert(bean.lastStun);
        if (bean.state == State::Dead)
            deaths.insert(*bean.lastDeath);
        else
            ++clean;
        obstacle.Destroy();
    }

    if (GetParam().stun) EXPECT_THAT(stuns, testing::Contains(GetParam().stun));
    // The sets must be equal, so a single death of another kind fails the test, and so does a
    // deadly obstacle that never kills.
    EXPECT_EQ(deaths, GetParam().death ? std::set{*GetParam().death} : std::set<Death>{});
    // At least 8 of the 24 runs must end without a death.
    EXPECT_GE(clean, 8) << "Too deadly";
}

INSTANTIATE_TEST_SUITE_P(, GauntletTest, testing::ValuesIn(kHazards), testing::PrintToStringParamName());

using BumperTest = ArenaTest;

TEST_F(BumperTest, DoesNotKeepADazedBeanDownAtItsFoot) {
    Place("{from: Obstacles/Bumper, at: [0, 0, 10]}");
    // Starts a little more than a metre before the bumper and steers slightly inwards, towards its
    // middle.
    Puppet& bean = AddBean({0.3f, 0, 8.84f}, {-0.1f, 1});
    bean.successiveRagdollCount = 4;  // It is up again before a knock can carry it clear.
    bean.timeSinceLastRagdoll = 0;
    EXPECT_TRUE(RunUntil([&] { return bean.position.z > 12; }, 4));
    // Getting past may cost three more tumbles at most. A bean that is knocked down over and over
    // at the same spot would exceed that.
    EXPECT_LE(bean.successiveRagdollCount, 4 + 3);
}

using BoostsTest = ArenaTest;

TEST_F(BoostsTest, WhateverPointsForwardBeatsRunning) {
    for (const char* name : {"SpeedPad", "Conveyor", "JumpPad", "BeanCannon"}) {
        // The helper lies only in the lane at x 3. The plain bean runs 6 m beside it and serves as
        // the measure.
        SceneObject& helper = Place(fmt::format("{{from: Obstacles/{}, at: [3, 0, 8]}}", name));
        Puppet &helped = AddBean({3, 0, 0}, {0, 1}), &plain = AddBean({-3, 0, 0}, {0, 1});
        ASSERT_TRUE(RunUntil([&] { return plain.position.z > 40; }));
        EXPECT_GT(helped.position.z, 40.5f) << name;
        // The gain must come from the distance won. By the end both beans run at the same pace
        // again.
        EXPECT_NEAR(glm::length(helped.rigidbody->Velocity()), glm::length(plain.rigidbody->Velocity()), 0.2f) << name;
        // The next round starts with new beans, and these would otherwise still be running about.
        for (SceneObject* object : {&helper, &helped.Owner(), &plain.Owner()}) object->SetActive(false);
    }
}

using BotGauntletTest = GameTest;

TEST_F(BotGauntletTest, BotsGetPastEverythingThatStandsInTheirLine) {
    std::string stage = "from: Course/Stage\nLevel: {paths: [[[0, 0], [0, 170]], [[1.6, 0], [1.6, 170]]]}\nchildren:\n";
    // Five straights of 32 m, at 8, 40, 72, 104 and 136, reach exactly to the finish at 168.
    for (int z = 8; z < 168; z += 32) stage += fmt::format("  - {{from: Course/Straight32, at: [0, 0, {}]}}\n", z);
    stage += "  - {from: Course/Finish, at: [0, 0, 168]}\n";
    // The z is raised before each use, so the eleven obstacles stand at 16, 30 and so on up to
    // 156. It keeps that last value, which the check on the bots needs.
    int z = 2;
    for (const char* name : {"Hammer", "Spinner", "Bumper", "Carousel", "DangerBar", "DangerFan", "Ring", "PistonWave",
                             "FlyIn", "Train", "Presents"})
        stage += fmt::format("  - {{from: Obstacles/{}, at: [0, 0, {}]}}\n", name, z += 14);
    WriteResource("Stages/Gauntlet.yaml", stage);

    StartAtHome();
    StartRoundOn(playtest, {"Stages/Gauntlet", 0});
    // Gathers bots over many frames, so each counts once and still counts if it later leaves the
    // list of active characters.
    std::set<Character*> through;
    const auto allThrough = [&] {
        for (const Ref<Character> bean : Character::activeCharacters)
            if (!bean->isPlayer() && bean->position.z > z + 4) through.insert(bean.Get());
        return through.size() >= 3;  // With that many home, the player is out and the round stops.
    };
    // It is enough that three bots get through within 90 s, since the round does not go on for the
    // rest.
    EXPECT_TRUE(RunUntil(allThrough, 90));
}

}  // namespace
