/*
 * Sets one prop at a time before beans in an arena and checks how it moves, boosts or stuns them,
 * then tries small stage helpers on an empty scene. The two fixture names are aliases that only
 * group the tests, so no state is shared beyond what ArenaTest and EngineTest set up. Each test
 * places its objects from YAML, steps frames, and reads the fields of the beans or components
 * directly.
 */
#include "engine/animation/Animator.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "progression/training/UpgradeTypes.h"
#include "race/bean/Arena.h"

#include <set>

namespace {

using PropsTest = ArenaTest;

TEST_F(PropsTest, ASpeedPadsTimerEndsTheBoostOfWhoeverCameLast) {
    Place("{from: Obstacles/SpeedPad, at: [0, 0, 20], scale: [4, 1, 1]}");
    const Puppet& first = AddBean({-2, 0, 20});
    RunSeconds(0.3f);
    const Puppet& second = AddBean({2, 0, 20});
    RunSeconds(0.1f);
    EXPECT_TRUE(first.currentSpeedPad && second.currentSpeedPad);
    // At about 0.6 s the second bean has had only 0.3 s on the pad, yet it is the one to lose its
    // boost. The first, there from the start, keeps its own.
    RunSeconds(0.2f);
    EXPECT_TRUE(first.currentSpeedPad);
    EXPECT_FALSE(second.currentSpeedPad);
}

TEST_F(PropsTest, AConveyorCarriesBeansAndLoosePropsItsOwnWay) {
    Place("{from: Obstacles/ConveyorAcross, at: [0, 0, 20]}");
    const SceneObject& ball = Place("{at: [0, 0.3, 20], Rigidbody: {mass: 10}, SphereCollider: {radius: 0.3}}");
    const Puppet& bean = AddBean({-3, 0, 15}, {0, 1});
    ASSERT_TRUE(RunUntil([&] { return bean.position.z > 24; }));
    // The belt has moved the bean about 1.5 sideways from x = -3 during its crossing.
    EXPECT_NEAR(bean.position.x, -1.5f, 0.7f);
    EXPECT_FALSE(bean.isOnConveyor);
    EXPECT_GT(ball.Position().x, 1);
}

// A bot far behind pushes several times as hard as the player; on a belt that must not carry it off at that much more.
TEST_F(PropsTest, AConveyorAddsOnlyItsOwnSpeedToABeansTopSpeed) {
    Place("{from: Obstacles/ConveyorAcross, at: [0, 0, 20]}");
    Puppet& hurried = AddBean({-3, 0, 15}, {0, 1});
    hurried.rubberBandSpeedMultiplier = 3.5f;
    float fastest = 0, allowed = 0;
    // The cap of 120 frames ends the loop for a bean that never gets across. If it never even
    // reached the belt, allowed stays 0 and the ASSERT below fails.
    for (int frame = 0; frame < 120 && hurried.position.z < 24; ++frame) {
        RunFrames(1);
        if (!hurried.isOnConveyor) continue;
        const Vec3 velocity = hurried.rigidbody->Velocity();
        // Height is left out, so a drop or a bump does not count as speed.
        fastest = std::max(fastest, glm::length(Vec2(velocity.x, velocity.z)));
        allowed = hurried.maxSpeed * hurried.GetUpgradeMultiplier(UpgradeTypes::Speed) + hurried.beltSpeed;
    }
    ASSERT_GT(allowed, hurried.maxSpeed);
    EXPECT_GT(fastest, hurried.maxSpeed);
    EXPECT_LT(fastest, allowed * 1.01f);
}

TEST_F(PropsTest, ABeanLeftOnAConveyorStartsItsNextRoundOffIt) {
    SceneObject& belt = Place("{from: Obstacles/ConveyorAcross, at: [0, 0, 20]}");
    Puppet& bean = AddBean({-3, 0, 15}, {0, 1});
    ASSERT_TRUE(RunUntil([&] { return bean.isOnConveyor; }));
    // The belt goes while the bean stands on it, so the bean cannot clear the flag by walking off.
    // Reset has to.
    belt.SetActive(false);
    bean.Reset(false, true);
    RunSeconds(0.1f);
    EXPECT_FALSE(bean.isOnConveyor);
}

TEST_F(PropsTest, APresentGivesWayAndBurstsOnlyAgainstAWall) {
    Place("{layer: Wall, at: [0, 1, 14], BoxCollider: {size: [8, 2, 1]}}");
    const Ref<SceneObject> present = Place("{from: Obstacles/Present, at: [0, 0, 10]}");
    const Puppet& bean = AddBean({0, 0, 5}, {0, 1});
    // The wall's near face is at z = 13.5, so a present that gets past 11.5 has been pushed by the
    // bean without bursting.
    ASSERT_TRUE(RunUntil([&] { return present->Position().z > 11.5f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return !present; }, 2));
    EXPECT_FALSE(bean.lastStun);
}

using StageHelpersTest = EngineTest;

TEST_F(StageHelpersTest, ATimerWaitsForATouchIfToldAndNeverStartsOver) {
    SceneObject &plain = Place("DisableAfterTimer: {}"),
                &patient = Place("DisableAfterTimer: {triggerAfterTouch: true}");
    RunSeconds(1.1f);
    EXPECT_TRUE(!plain.IsActiveSelf() && patient.IsActiveSelf());
    // The time has already run out, so switching the object on again gives it no second wait: one
    // frame later it is off.
    plain.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(plain.IsActiveSelf());
}

TEST_F(StageHelpersTest, ALineGoesThroughActivePointsDepthFirst) {
    const SceneObject& line = Place(R"(
LineRenderer: {}
StraightLine: {loop: true, offset: [0, 1, 0]}
children:
  - {at: [1, 0, 0], children: [{at: [1, 0, 0]}]}
  - {at: [9, 0, 0], active: false}
  - {at: [3, 0, 0]})");
    // The grandchild stands at 1 + 1 = 2 and comes before its parent's sibling at 3. The inactive
    // point at 9 is skipped, the offset lifts every y to 1, and the loop repeats the first point
    // at the end.
    EXPECT_EQ(line.Get<LineRenderer>().points, (std::vector<Vec3>{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {1, 1, 0}}));
}

TEST_F(StageHelpersTest, TheBalloonsOfASetBobOutOfStep) {
    SceneObject& set = Place("{from: Scenery/Balloons}");
    RunFrames(1);
    // A set drops equal values, so a size of 8 means eight different phases.
    std::set<float> phases;
    for (const Ref<Animator> balloon : set.FindAllInChildren<Animator>())
        if (balloon->HasState("Float")) phases.insert(balloon->NormalizedTime());
    EXPECT_EQ(phases.size(), 8u);
}

}  // namespace
