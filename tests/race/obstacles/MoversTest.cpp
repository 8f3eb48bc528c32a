/*
 * Checks the timing of moving obstacles: when they strike, when they are harmless and whether they
 * start afresh. Most tests wait for a visible sign, such as a tag, a collider or a height, and
 * then compare the time or place with what is expected. The obstacles run on the game's clock, so
 * the running time before a check matters.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "race/GameManager.h"
#include "race/bean/Arena.h"
#include "race/obstacles/ForceMultiplier.h"

#include <set>

namespace {

using MoversTest = ArenaTest;

/// Remembers how hard it was first hit.
struct Struck final : Component {
    float impulse = 0;

    void OnContactEnter(const Collision& collision) override {
        // Zero means not hit yet. Later contacts, when the capsule is already moving, must not
        // overwrite the first blow.
        if (impulse == 0) impulse = collision.impulse;
    }
};

REGISTER_TYPE(Struck);

TEST_F(MoversTest, AHammerHitsAsHardAtThirtyAsAtAHundredAndTwentyFramesASecond) {
    std::vector<float> impulses;
    for (const int rate : {30, 120}) {
        device.framesPerSecond = rate;
        SceneObject& hammer = Place("{from: Obstacles/Hammer, at: [0, 0, 10]}");
        // A plain capsule takes the blow, held at its height and unable to turn, so that no bean's
        // behaviour blurs the comparison.
        SceneObject& capsule = Place(R"({at: [0, 0, 10], layer: Player, Struck: {},
            Rigidbody: {constraints: [PositionY, Rotation]}, CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}})");
        const Struck& struck = capsule.Get<Struck>();
        ASSERT_TRUE(RunUntil([&] { return struck.impulse > 0; }, 5)) << rate << " frames a second";
        impulses.push_back(struck.impulse);
        // Both go before the next rate is tried, or the second hammer would share its spot with
        // the first.
        hammer.DestroyNow();
        capsule.DestroyNow();
    }
    // Without this, two equally feeble touches would pass the comparison below.
    EXPECT_GT(impulses[0], 5) << "A real knock";
    EXPECT_NEAR(impulses[0], impulses[1], 0.2f * impulses[1]);
}

TEST_F(MoversTest, ACrusherWarnsFirstAndIsDeadlyOnlyOnItsWayDown) {
    SceneObject& crusher = Place("{from: Obstacles/Crusher, at: [0, 0, 20]}");
    const SceneObject &weight = *crusher.FindChild("Weight"), &mark = *crusher.FindChild("Mark");
    const Collider& face = crusher.FindChild("Face")->Get<Collider>();
    RunSeconds(2);
    EXPECT_FALSE(face.IsEnabled() || mark.IsActiveSelf());

    // Watches two thrusts, to show that the warning and the tags come back in each cycle.
    for (int thrust = 0; thrust < 2; ++thrust) {
        ASSERT_TRUE(RunUntil([&] { return mark.IsActiveSelf(); }));
        const float warned = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return weight.tag == "TriggerFlatten"; }));
        // The mark must give about 0.8 s of warning before the weight turns deadly.
        EXPECT_NEAR(Time::Now() - warned, 0.8f, 0.1f);
        EXPECT_TRUE(face.IsEnabled());
        // The deadly tag goes once the weight is down, so a bean that touches it on its way up is
        // not flattened.
        ASSERT_TRUE(RunUntil([&] { return weight.tag == "Untagged"; }));
        EXPECT_LT(weight.Position().y, 0.1f);
        EXPECT_FALSE(mark.IsActiveSelf());
    }
}

TEST_F(MoversTest, AThrusterWaitsForTheRaceAndThenKeepsToItsClock) {
    const SceneObject& bar = *Place("{from: Obstacles/DangerBar}").FindChild("Bar");
    GameManager::state = GameManager::State::Countdown;
    // Three rounds of 3.2 s and 1.4 s more, all in the countdown, in which the bar must not stir.
    RunSeconds(3.2f * 3 + 1.4f);
    EXPECT_FLOAT_EQ(bar.Position().x, -2.2f);

    GameManager::state = GameManager::State::Gameplay;
    RunSeconds(0.2f);
    // Only 0.2 s of play have passed, yet the bar is out. Its cycle thus went on counting in the
    // countdown and did not start with the race.
    EXPECT_NEAR(bar.Position().x, 2.2f, 0.05f);
}

TEST_F(MoversTest, PistonsRiseInTurnAndGoBackToTheirFirstKnock) {
    SceneObject& wave = Place("{from: Obstacles/PistonWave, at: [10, 0, 20]}");
    // A negative value means that no piston has risen yet, so the first one has no gap to check.
    float lastRise = -1;
    for (const char* name : {"A", "B", "C", "D"}) {
        ASSERT_TRUE(RunUntil([&] { return wave.FindChild(name)->Position().y > 0.5f; }));
        if (lastRise > 0) EXPECT_NEAR(Time::Now() - lastRise, 0.39f, 0.04f) << name;
        lastRise = Time::Now();
    }

    SceneObject& last = *wave.FindChild("D");
    ASSERT_TRUE(RunUntil([&] { return last.tag == "Untagged"; }, 1));
    // The tag goes first and the collider later. Once the collider is off, the tag and the
    // multiplier must be back at their first values, ready for the next wave.
    ASSERT_TRUE(RunUntil([&] { return !last.Get<Collider>().IsEnabled(); }, 1));
    EXPECT_EQ(last.tag, "TriggerRagdoll");
    EXPECT_FLOAT_EQ(last.Get<ForceMultiplier>().verticalForceMultiplier, 0.4f);
}

TEST_F(MoversTest, AnAxesExtraKnockFollowsItsSwing) {
    SceneObject& blade = *Place("{from: Obstacles/Axe}").FindChild("Blade");
    RunSeconds(0.6f);
    for (int swing = 0; swing < 3; ++swing, RunSeconds(1.5f)) {
        const Vec3 before = blade.Position();
        RunFrames(1);
        // The movement over one frame gives the true direction of the swing. A dot product above
        // 0.95 allows about 18 degrees between it and the axis, and it would be negative if the
        // axis still pointed along the swing before.
        EXPECT_GT(glm::dot(Normalized(blade.Position() - before), blade.Get<ForceMultiplier>().extraForceAxis), 0.95f);
    }
}

TEST_F(MoversTest, SpinnersAndRotatorsTurnAtTheirSpeedsFromTheirPhases) {
    const SceneObject& rotor = *Place("{from: Obstacles/Spinner, turn: [0, 30, 0]}").FindChild("Rotor");
    // Switched off before the first frame, so it must keep its rotation while the others turn.
    SceneObject& gone = Place("{Rotator: {zPosOffset: 10}, at: [0, 0, 1]}");
    const SceneObject &near = Place("{Rotator: {zPosOffset: 10}}"),
                      &far = Place("{Rotator: {zPosOffset: 10}, at: [0, 0, 4]}");
    gone.SetActive(false);
    RunSeconds(1);
    // The spinner starts from the 30 degrees of its placing and turns 95 more in one second.
    EXPECT_NEAR(rotor.Euler().y, 30 + 95, 2);
    // The phase follows the place: 4 m further along z at 10 degrees a metre makes 40. DeltaAngle
    // keeps this right when one of the angles has passed 360.
    EXPECT_NEAR(DeltaAngle(near.Euler().y, far.Euler().y), 40, 0.1f);
    EXPECT_EQ(gone.Rotation(), kNoRotation);
}

TEST_F(MoversTest, AFlyInLandsForTheNearestBeanAndWaitsAgainInTheNextRound) {
    Puppet& bean = AddBean({4, 0, 0}, {0, 1});
    SceneObject& flyIn = Place("{from: Obstacles/FlyIn, at: [0, 0, 40]}");
    const SceneObject& block = *flyIn.FindChild("Block");
    RunSeconds(1);
    // With the bean still far away, the block hangs at a height of 5.
    EXPECT_FLOAT_EQ(block.Position().y, 5);
    // The block must be down while the bean still has up to 7 m to go, even though the bean runs 4
    // m to the side.
    ASSERT_TRUE(RunUntil([&] { return bean.position.z > 33; }));
    EXPECT_NEAR(glm::distance(block.Position(), Vec3(0, 0, 40)), 0, 0.01f);

    flyIn.SetActive(false);
    // The bean goes back before the obstacle is switched on again, since a bean close by would
    // bring the block down at once.
    bean.Reset(false, true);
    flyIn.SetActive(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(block.Position().y, 5);
}

TEST_F(MoversTest, ATrainFinishesEachJourneyAndNeverMakesTheLastListed) {
    SceneObject& train = Place("{from: Obstacles/Train}");
    const SceneObject& tail = *train.FindChild("Wagon2");
    std::set<std::string> journeys;
    for (int i = 0; i < 12; ++i) {
        // Waits for the last wagon on the left and then on the right, so a journey counts only
        // when the whole train has crossed.
        ASSERT_TRUE(RunUntil([&] { return tail.Position().x < -5.9f; }, 3));
        ASSERT_TRUE(RunUntil([&] { return tail.Position().x > 5.9f; }, 6));
        journeys.insert(train.Get<Animator>().StateName());
    }
    // Over twelve journeys both of these must turn up, and no third.
    EXPECT_EQ(journeys, (std::set<std::string>{"Local", "Express"}));
}

}  // namespace
