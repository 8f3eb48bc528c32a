/*
 * Drives beans through an arena and checks the state, place and pose in which they end up. A test
 * adds beans and obstacles, writes the public fields of a bean (steering, spawnPosition, ragdoll
 * timers) and then advances frames until a condition holds or a time limit passes. Loops that
 * reuse one bean depend on Reset to bring it back to its spawnPosition, so that field must be set
 * before the call. Obstacles left over from one case would act on the next, which is why such
 * loops destroy them.
 */
#include "race/bean/Arena.h"

#include "core/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "progression/training/UpgradeTypes.h"
#include "race/bean/CharacterArt.h"
#include "race/bean/CharacterCostumes.h"
#include "race/bean/InterpolatedTransform.h"
#include "race/bean/RagdollHelper.h"
#include "race/stages/PlayerCannon.h"

#include <gmock/gmock.h>

namespace {

using State = Character::State;
using Reason = Character::RagdollReason;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Steering is flat: its x drives the bean along world x and its y along world z, so this runs
// straight down the track.
constexpr Vec2 kAhead{0, 1};
// The box is 2 high and centred at height 1, so it reaches from the floor to head height, and its
// near face lies at z 2.5. A bean that starts at the origin and runs ahead must meet it.
constexpr char kBlade[] = "tag: TriggerCut, at: [0, 1, 3], BoxCollider: {size: [0.1, 2, 1]}";
// The dot names the obstacle itself as playerAttachPoint, so a flattened bean becomes its child.
// The tests on recall and on a switched-off carrier rely on that.
constexpr char kCrusher[] = R"(tag: TriggerFlatten, at: [0, 1, 3], BoxCollider: {size: [3, 2, 1]},
    PhysicsFlatten: {endScale: [1.3, 1.2, 0.1], flattenDuration: 0.1, playerAttachPoint: .})";
// Mark is a child, so its z of 30 adds to the parent's 3 and it lies at 33. The flight tests
// expect the bean to be Alive again within 1.5 of z 35.
constexpr char kCannon[] = R"({at: [0, 1, 3], SphereCollider: {isZone: true}, children: [{name: Mark, at: [0, 1, 30]}],
    PlayerCannon: {target: Mark, launchDuration: 1.5, finishesGame: false, launchHeight: {curve: [[0, 0], [0.5, 6], [1, 0]]}}})";

// The length is taken over all three axes, so a fall or a hop counts as speed as well.
float Speed(const Character& bean) { return glm::length(bean.rigidbody->Velocity()); }
Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

// Checks that nothing of a mishap is left on a bean. The place is compared with spawnPosition as
// it is now, so a caller that has shifted that field must put it back first.
void ExpectWholeAtStart(Character& bean) {
    EXPECT_EQ(bean.state, State::Alive);
    EXPECT_LT(glm::distance(bean.Owner().Position(), bean.spawnPosition), 0.01f);
    // A crusher takes the bean as its child and squashes it, so a parent or a scale other than 1
    // would be a leftover of that.
    EXPECT_EQ(bean.Owner().Parent(), nullptr);
    EXPECT_EQ(bean.Owner().LocalScale(), Vec3(1));
    EXPECT_TRUE(bean.IsLive() && bean.collider->IsLive() && bean.interpolation->IsLive() && bean.animator->IsLive());
    EXPECT_TRUE(bean.characterArt->characterObject->IsActiveInHierarchy());
    EXPECT_FALSE(bean.rigidbody->IsKinematic());
    // A head about 1.3 above the floor shows that the bean stands upright instead of lying in its
    // last tumbling pose.
    EXPECT_NEAR(bean.ragdollHelper->head->Position().y, 1.3f, 0.1f);
    // On a standing bean the limbs are kinematic and so not moved by forces, yet useGravity must
    // be set again for the next tumble.
    for (const Ref<Rigidbody> limb : bean.ragdollHelper->rigidBodies)
        EXPECT_TRUE(limb->useGravity && limb->IsKinematic());
}

// Runs a test once for each frame rate. The rate is set in the constructor, before the test body
// adds a bean or runs a frame.
class BeanAtRate : public ArenaTest, public testing::WithParamInterface<int> {
public:
    BeanAtRate() { device.framesPerSecond = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BeanAtRate, testing::Values(30, 60), testing::PrintToStringParamName());

TEST_P(BeanAtRate, AnswersAtOnceGlidesOverSeamsAndStops) {
    Puppet& bean = AddBean({0, 0, 0}, kAhead);
    RunSeconds(0.1f);
    EXPECT_GT(Speed(bean), 4.5f);

    RunSeconds(0.3f);
    // The distance covered in one frame: a speed of 6 at 60 frames a second would give 0.1, and
    // the check below would then allow an error of 0.002.
    const float stride = Speed(bean) / GetParam();
    // Counting 4 * GetParam() frames makes this four seconds at either rate. Each frame is checked
    // by itself, because a short hitch would vanish in an average.
    for (int frame = 0; frame < 4 * GetParam(); ++frame) {
        const float before = bean.Owner().Position().z;
        RunFrames(1);
        ASSERT_NEAR(bean.Owner().Position().z - before, stride, stride * 0.02f);
        ASSERT_NEAR(bean.Owner().Position().y, 0, 0.005f);
    }

    // A turn to the side must take hold within a tenth of a second, and letting go of the stick
    // must stop the bean within half a second.
    bean.steering = {1, 1};
    RunSeconds(0.1f);
    EXPECT_GT(bean.rigidbody->Velocity().x, 2);
    bean.steering = {0, 0};
    RunSeconds(0.5f);
    EXPECT_LT(Speed(bean), 0.5f);
}

// A bot far behind pushes several times as hard as the player, but reaches only the same top speed.
TEST_F(ArenaTest, NoPushCarriesABeanPastItsTopSpeed) {
    // The two run 6 m apart, so neither can push or block the other.
    Puppet& steady = AddBean({-3, 0, 0}, kAhead);
    Puppet& hurried = AddBean({3, 0, 0}, kAhead);
    hurried.rubberBandSpeedMultiplier = 3.5f;
    float fastestSteady = 0, fastestHurried = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        fastestSteady = std::max(fastestSteady, Speed(steady));
        fastestHurried = std::max(fastestHurried, Speed(hurried));
    }
    // The cap is worked out from the steady bean and applied to both, so a multiplier that raised
    // the top speed itself would show as a failure.
    const float cap = steady.maxSpeed * steady.GetUpgradeMultiplier(UpgradeTypes::Speed);
    // The limits are lopsided on purpose: a bean may fall 1% short of the cap but exceed it by no
    // more than 0.1%.
    EXPECT_THAT(fastestSteady, AllOf(Gt(cap * 0.99f), Lt(cap * 1.001f)));
    EXPECT_THAT(fastestHurried, AllOf(Gt(cap * 0.99f), Lt(cap * 1.001f)));
}

TEST_P(BeanAtRate, TumblesInOnePieceAndGetsUpWithoutAPop) {
    Puppet& bean = AddBean({0, 0, 0});
    RunFrames(2);
    const RagdollHelper& ragdoll = *bean.ragdollHelper;
    // Twelve directions, 30 degrees apart, so the bean falls forwards, backwards and on either
    // side.
    for (int angle = 0; angle < 360; angle += 30) {
        SCOPED_TRACE(angle);
        bean.Reset(false, true);
        // Puts the last tumble far into the past, so that this stun does not count as one in a row
        // and get cut short.
        bean.timeSinceLastRagdoll = 100;
        // The bean runs a little askew before the push. The check after the tumble then shows that
        // it faces straight down the track again, to within about 8 degrees.
        bean.steering = {0.3f, 1};
        RunSeconds(0.4f);
        bean.steering = {0, 0};
        bean.Stun(true, Reason::Pushed, Vec3(0), AngleAxis(angle, kUp) * kForward * 400.0f);

        const float start = Time::Now();
        // The extra tenth of a second keeps the loop from ending before the tumble has got under
        // way.
        while (bean.state != State::Alive || Time::Now() < start + 0.1f) {
            ASSERT_LT(Time::Now(), start + 2.5f);
            // Both places are read before the frame runs, so the checks below measure the movement
            // of exactly one frame.
            const Vec3 hips = ragdoll.hips->Position(), head = ragdoll.head->Position();
            RunFrames(1);
            ASSERT_GT(ragdoll.hips->Position().y, 0.3f);
            for (const Ref<Rigidbody> limb : ragdoll.rigidBodies)
                ASSERT_LT(glm::distance(limb->Owner().Position(), ragdoll.hips->Position()), 0.85f);
            // While it is Stunned the bean may be flung about at any speed. The limits below
            // concern only getting up, where a jump would be seen as a pop.
            if (bean.state == State::Stunned) continue;
            // Distance per frame times frames per second is a speed, so one limit serves both
            // rates: 6 m/s allows 0.2 m in a frame at 30 and 0.1 m at 60.
            ASSERT_LT(glm::distance(ragdoll.hips->Position(), hips) * GetParam(), 6);
            ASSERT_LT(glm::distance(ragdoll.head->Position(), head) * GetParam(), 12);
        }
        RunSeconds(0.5f);
        EXPECT_NEAR(bean.Owner().Position().y, 0, 0.005f);
        EXPECT_GT(bean.Owner().Forward().z, 0.99f);
    }
}

// Follows one fall from the edge through flailing, limp tumbling and death to the respawn. The
// order matters, since each RunUntilState starts from where the one before left off.
TEST_P(BeanAtRate, FallsLimpDiesOnceAndComesBack) {
    Puppet& bean = AddBean({4, 0, 0}, {1, 0.3f});
    ASSERT_TRUE(RunUntil([&] { return bean.falling; }));
    RunSeconds(0.25f);
    EXPECT_TRUE(bean.animator->IsInState("Fall")) << "It flails before it goes limp";
    ASSERT_TRUE(RunUntilState(bean, State::Stunned));
    // Without this the bean would run off again after its respawn and no longer be at its start
    // for the last check.
    bean.steering = {0, 0};
    ASSERT_TRUE(RunUntilState(bean, State::Dead));
    // A dead bean must refuse every further kill, as happens when several limbs touch a deadly
    // thing, so that deaths goes up by one only.
    for (int limb = 0; limb < 3; ++limb)
        EXPECT_FALSE(bean.AttemptKill(nullptr, Character::DeathReason::Spiked, bean.defaultDeath));
    EXPECT_EQ(bean.deaths, 1);

    const float died = Time::Now();
    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    EXPECT_NEAR(Time::Now() - died, bean.respawnTime, 0.05f);
    RunSeconds(0.5f);
    ExpectWholeAtStart(bean);
}

TEST_F(ArenaTest, ReleaseZonesLetABeanRunOverAHill) {
    // The ridge climbs from z 3 to a height of 1.8 at z 9 and comes down again at z 15. The zone
    // around it reaches from 2.5 to 15.5, so it covers both feet of the hill with half a metre to
    // spare.
    Place(R"({at: [0, 0, 9], layer: Ground,
        ConvexCollider: {points: [[-3,0,-6], [3,0,-6], [-3,1.8,0], [3,1.8,0], [-3,0,6], [3,0,6]]},
        children: [{layer: Default, BoxCollider: {size: [6, 6, 13], isZone: true}, RemoveYConstraintTrigger: {}}]})");
    Puppet& bean = AddBean({0, 0, 0}, kAhead);
    float highest = 0;
    // The lambda records the height before it tests the distance, so each frame counts towards the
    // highest point. Covering 18 m in 3.2 s also demands about 5.6 m/s, so the hill may hardly
    // slow the bean.
    EXPECT_TRUE(RunUntil([&] { return highest = std::max(highest, bean.position.y), bean.position.z > 18; }, 3.2f));
    EXPECT_NEAR(highest, 1.8f, 0.2f);
    EXPECT_NEAR(bean.position.y, 0, 0.005f);
    // The height is free only inside the zone. Behind it the bean must be held at its level again.
    EXPECT_TRUE(HasAny(bean.rigidbody->constraints, Freeze::PositionY));
}

TEST_F(ArenaTest, AGetUpClearsTheFallTimer) {
    // The top of the platform lies at y 9 and its front edge at z 0, so the bean runs off after
    // one metre and drops to the track below.
    Place("{layer: Ground, at: [0, 8.5, -2], BoxCollider: {size: [4, 1, 4]}}");
    Puppet& bean = AddBean({0, 9, -1}, kAhead);
    ASSERT_TRUE(RunUntilState(bean, State::Stunned));
    ASSERT_TRUE(RunUntilState(bean, State::ExitingStunned));
    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    // A value of -1 means that no fall is being timed. A start time left over from the drop would
    // soon make the bean go limp again, which the next check rules out.
    EXPECT_EQ(bean.fallStartTime, -1);
    EXPECT_FALSE(RunUntilState(bean, State::Stunned, 1));
}

TEST_F(ArenaTest, ABeanPressedIntoTheTrackGetsUpOnTopOfIt) {
    Puppet& bean = AddBean({0, 0, 0});
    RunFrames(2);
    bean.Stun(true, Reason::Debug, Vec3(0));
    // Pushes the hips 0.4 below the floor and ends the tumble at once, before physics has a chance
    // to lift the body out.
    bean.ragdollHelper->hips->SetPosition({0, -0.4f, 0});
    bean.ExitRagdoll();
    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    EXPECT_NEAR(bean.position.y, 0, 0.05f);
}

TEST_F(ArenaTest, AStunIsRefusedWhileDownAndShorterInARow) {
    Puppet& bean = AddBean({0, 0, 0});
    RunFrames(2);
    bean.Stun(true, Reason::Debug, Vec3(0));
    // This stun comes while the bean is Stunned and the next one while it is ExitingStunned. Both
    // must be refused, so the count of successive tumbles stays at 0.
    bean.Stun(true, Reason::Debug, Vec3(0));
    ASSERT_TRUE(RunUntilState(bean, State::ExitingStunned));
    bean.Stun(true, Reason::Debug, Vec3(0));
    EXPECT_EQ(bean.successiveRagdollCount, 0);

    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    // A force that builds up from bumps is ignored just after getting up, while a direct Stun
    // still works. That stun follows closely on the first and so lasts half as long.
    bean.ApplyForceBuildUp(100);
    EXPECT_EQ(bean.state, State::Alive) << "bumps wait for the cooldown";
    bean.Stun(true, Reason::Debug, Vec3(0));
    // ragdollEndTime is compared with a duration here, not with a moment on the clock of
    // Time::Now.
    EXPECT_FLOAT_EQ(bean.ragdollEndTime, bean.ragdollDuration / 2);
}

// Each row gives an obstacle, its speed along z and the state it must cause. The bean runs towards
// positive z, so a negative speed means that the obstacle comes to meet it.
TEST_F(ArenaTest, ObstaclesActByTheirTagAndLayer) {
    struct Case {
        std::string yaml;
        float speed;
        State outcome;
    };
    const std::string block = "at: [0, 1, 3], BoxCollider: {size: [3, 2, 1]}";
    // The list and the brace are left open for each case to finish. The bean arrives from the side
    // of negative z, so an edge facing [0, 0, -1] kills it and one facing the other way only stuns
    // it.
    const std::string edged = "tag: TriggerCut, DirectionalCutter: {cutterCenter: ., directionsToCut: ";
    const Case cases[] = {
        {block, 0, State::Alive},
        {block, -8, State::Stunned},
        {"layer: Wall, " + block, -8, State::Alive},
        {"tag: TriggerRagdoll, " + block, 0, State::Stunned},
        {"tag: TriggerRagdoll, ForceOnCollision: {}, " + block, 0, State::Alive},
        {"tag: TriggerRagdoll, ForceMultiplier: {rb: ., onlyRagdollForwards: true}, " + block, 2, State::Alive},
        {"tag: TriggerRagdoll, ForceMultiplier: {rb: ., onlyRagdollForwards: true}, " + block, -2, State::Stunned},
        {edged + "[[0, 0, -1]]}, " + block, 0, State::Dead},
        {edged + "[[0, 0, 1]]}, " + block, 0, State::Stunned},
        {kCrusher, -2, State::Dead},
    };
    Puppet& bean = AddBean({0, 0, 0}, kAhead);
    for (const auto& [yaml, speed, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} m/s", yaml, speed));
        // A case that expects Alive uses up the whole second below, while the others end as soon
        // as the state changes. The state is checked either way, so the result of RunUntil is not
        // needed.
        SceneObject& obstacle = AddObstacle(yaml, kForward * speed);
        (void)RunUntil([&] { return bean.state != State::Alive; }, 1);
        EXPECT_EQ(bean.state, outcome);
        bean.Reset(false, true);
        // The obstacle must be gone before the next case, or the bean would run into both.
        obstacle.DestroyNow();
    }
}

TEST_F(ArenaTest, AShoveWinsAPlaceAndDoesNotFellTheShover) {
    Puppet &behind = AddBean({0, 0, 0}, kAhead), &ahead = AddBean({0, 0, 0.9f}, kAhead);
    // How long the victim flies along in front of the shover depends on the push, and on the pose in which it falls.
    for (const float push : {170, 215, 260}) {
        for (const float aside : {0.0f, 0.1f, 0.2f, 0.4f}) {
            SCOPED_TRACE(fmt::format("pushed with {}, from {} m aside", push, aside));
            // Push and sideways offset are set before Reset, because Reset is what moves the beans
            // to their spawnPosition.
            behind.pushVBotsLaunchForce = push;
            ahead.spawnPosition.x = aside;
            for (Puppet* bean : {&behind, &ahead}) bean->Reset(false, true);
            // Ranks them anew after the move, so that the places won in the run before do not
            // carry over.
            Character::UpdateAllPlacements();
            ASSERT_TRUE(RunUntilState(ahead, State::Stunned, 0.3f));
            EXPECT_EQ(behind.shoveState, Character::ShoveState::Shoving);

            // Half of the force that would fell the shover already counts as too near, which
            // leaves a margin over merely staying on its feet.
            const auto isNearToFalling = [&] {
                return behind.forceBuildup > behind.forceBasedRagdollRequiredForce / 2;
            };
            EXPECT_FALSE(RunUntil(isNearToFalling, 2));
            // lastStun is not cleared between the runs, so this holds for all the runs so far and
            // not just for the latest.
            EXPECT_FALSE(behind.lastStun);
            EXPECT_EQ(ahead.state, State::Alive);
            EXPECT_EQ(behind.placement, 0);
            // The shover must come out ahead, by more than 2 m but less than 8, so the shove wins
            // a place without deciding the race.
            EXPECT_THAT(behind.position.z - ahead.position.z, AllOf(Gt(2), Lt(8)));
        }
    }
}

TEST_F(ArenaTest, AHammerSendsABeanTumblingAWay) {
    Place("{from: Obstacles/Hammer, at: [0, 0, 10]}");
    // Starts beans on the hammer's own spot and half a metre to either side and behind it, since
    // the direction of the blow changes with the place.
    for (const Vec3 at : {Vec3(0, 0, 10), Vec3(0.5f, 0, 10), Vec3(-0.5f, 0, 10), Vec3(0, 0, 10.5f)}) {
        SCOPED_TRACE(fmt::format("standing at {}, {}", at.x, at.z));
        Puppet& bean = AddBean(at);
        ASSERT_TRUE(RunUntilState(bean, State::Stunned));
        // The average over the body is steadier than a single limb, which can whip up high while
        // the bean as a whole hardly rises.
        const Vec3 struck = bean.ragdollHelper->GetAveragePosition();
        float highest = struck.y;
        ASSERT_TRUE(RunUntil([&] {
            highest = std::max(highest, bean.ragdollHelper->GetAveragePosition().y);
            return bean.state == State::Alive;
        }));
        EXPECT_GT(glm::distance(Flat(struck), Flat(bean.position)), 1.8f);
        EXPECT_THAT(highest - struck.y, AllOf(Gt(0.5f), Lt(2))) << "A hop, not a flight";
        // Switches this bean off so that the next one has the hammer to itself.
        bean.Owner().SetActive(false);
    }
}

TEST_F(ArenaTest, AKnockedBeanSeesStarsAndOneThrownByAPadOrFallingDoesNot) {
    // The beans of earlier cases stay in the arena, so each case has a lane of its own, 3 m from
    // the next.
    const std::tuple<Reason, float, bool> cases[] = {
        {Reason::Pushed, -3, true}, {Reason::BouncePad, 0, false}, {Reason::Falling, 3, false}};
    for (const auto [reason, x, stars] : cases) {
        SCOPED_TRACE(fmt::format("{}", EnumName(reason)));
        Puppet& bean = AddBean({x, 0, 0});
        RunFrames(2);
        // All three get the same push, so only the reason can make the difference in the stars.
        bean.Stun(true, reason, Vec3(0), Vec3(0, 100, 100));
        RunFrames(2);
        ASSERT_EQ(bean.state, State::Stunned);
        EXPECT_EQ(bean.Owner().FindChild("Dizzy")->Get<ParticleSystem>().emissionEnabled, stars);
    }
}

TEST_F(ArenaTest, AFallenBeanTripsARunnerThatHasJustBumpedIntoSomething) {
    Puppet& fallen = AddBean({0, 0, 8});
    fallen.Stun(true, Reason::BouncePad, Vec3(0), Vec3(0));
    // Both values are raised to 10, so that the bean still lies in the way when the runner
    // arrives.
    fallen.ragdollEndTime = fallen.maximumRagdollDuration = 10;
    Puppet& runner = AddBean({0, 0, 0}, kAhead);
    // Waits until the runner is about a metre away, so that the bump below is still fresh when it
    // meets the body.
    ASSERT_TRUE(RunUntil([&] { return fallen.ragdollHelper->hips->Position().z - runner.position.z < 1.1f; }));
    runner.ApplyForceBuildUp(7);
    EXPECT_TRUE(RunUntilState(runner, State::Stunned, 0.5f));
}

TEST_F(ArenaTest, ATumblingBeanIsRankedByWhereItLies) {
    Puppet& thrown = AddBean({-3, 0, 0});
    AddBean({3, 0, 2});
    RunFrames(2);
    EXPECT_EQ(thrown.placement, 1);
    // Places count from 0. The push has to carry the body past the other bean, 2 m further on, and
    // the rank must follow the body while it is still Stunned.
    thrown.Stun(true, Reason::BouncePad, {0, 300, 400});
    RunSeconds(0.6f);
    ASSERT_EQ(thrown.state, State::Stunned);
    EXPECT_EQ(thrown.placement, 0);
}

TEST_F(ArenaTest, BeansNeckAndNeckKeepTheirPlaces) {
    // The one behind takes its step first, when the other has not yet taken its own.
    Puppet& behind = AddBean({-1, 0, 0}, kAhead);
    // The gap of 0.05 is less than one physics step covers at this pace: more than 5 m/s over 0.02
    // s is at least 0.1. Ranking between the two beans' steps would swap them for a moment.
    Puppet& ahead = AddBean({1, 0, 0.05f}, kAhead);
    RunSeconds(1);
    EXPECT_GT(behind.position.z, 5);
    // bestPlacement keeps even a brief lead, so it reveals a swap that placement would have lost
    // again by now.
    EXPECT_EQ(ahead.bestPlacement, 0);
    EXPECT_EQ(behind.bestPlacement, 1);
}

TEST_F(ArenaTest, ACannonFliesABeanToItsTarget) {
    Place(kCannon);
    Puppet& bean = AddBean({0, 0, 0}, kAhead);
    ASSERT_TRUE(RunUntilState(bean, State::Cannon));
    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    EXPECT_NEAR(bean.position.z, 35, 1.5f);
    EXPECT_NEAR(bean.position.y, 0, 0.1f);
}

TEST_F(ArenaTest, ABeanThatGetsUpInACannonsMouthRunsOnAfterItsFlight) {
    Puppet& bean = AddBean({0, 0, 0});
    bean.Stun(true, Character::RagdollReason::Pushed, Vec3(0));
    ASSERT_TRUE(RunUntilState(bean, State::ExitingStunned));
    // The bean enters the cannon halfway through getting up. Neither the unfinished get-up nor the
    // stun that follows may take it out of the Cannon state.
    bean.EnterCannon(Place(kCannon).Get<PlayerCannon>());
    bean.Stun(true, Character::RagdollReason::Pushed, Vec3(0));
    EXPECT_EQ(bean.state, State::Cannon);
    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    EXPECT_NEAR(bean.position.z, 35, 1.5f);
}

// Cuts a mishap short by a new round and checks that nothing of it reaches the bean later. One
// bean goes through all hazards, so a leftover from one round would also spoil the next.
TEST_F(ArenaTest, NoMishapOutlivesItsRound) {
    Puppet& bean = AddBean({0, 0, 0});
    const std::function<SceneObject&()> hazards[] = {[&]() -> auto& { return AddObstacle(kBlade); },
                                                     [&]() -> auto& { return AddObstacle(kCrusher); },
                                                     [&]() -> auto& { return Place(kCannon); }};
    for (const auto& placeHazard : hazards) {
        // The short delay ends the round just after the mishap has begun, the long one when it is
        // well under way.
        for (const float delay : {0.03f, 0.8f}) {
            SceneObject& hazard = placeHazard();
            bean.steering = kAhead;
            ASSERT_TRUE(RunUntil([&] { return bean.state != State::Alive; }, 2));
            bean.steering = {0, 0};
            bean.SetEnabled(false);  // As a javelin does.
            RunSeconds(delay);

            // The recall comes before the hazard is destroyed, because a crushed bean may still
            // hang on it as a child.
            Character::RecallAll();
            hazard.DestroyNow();
            bean.Reset(false, true);
            bean.spawnPosition.x += 1;  // A stale respawn would move it there.
            RunSeconds(3);
            // Put back before the check, which compares with spawnPosition. A late respawn would
            // have left the bean 1 m off, far beyond the 0.01 allowed.
            bean.spawnPosition.x -= 1;
            ExpectWholeAtStart(bean);
        }
    }
}

TEST_F(ArenaTest, ABeanComesBackFromACarrierThatWasSwitchedOff) {
    SceneObject& crusher = AddObstacle(kCrusher);
    Puppet& bean = AddBean({0, 0, 0}, kAhead);
    ASSERT_TRUE(RunUntilState(bean, State::Dead));
    // Makes sure that the bean really hangs on the crusher, since switching off the crusher would
    // otherwise prove nothing.
    ASSERT_EQ(bean.Owner().Parent(), &crusher);
    bean.steering = {0, 0};
    crusher.SetActive(false);
    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    RunSeconds(0.5f);
    ExpectWholeAtStart(bean);
}

TEST_F(ArenaTest, ABlockedRespawnPointMovesOnByWholeSteps) {
    // The box covers z from 9.5 to 11.5, so the respawn point at 10 lies inside it.
    Place("{at: [0, 1, 10.5], BoxCollider: {size: 2}}");
    Puppet& bean = AddBean({0, 0, 0});
    bean.respawnPoint = Place("at: [0, 0, 10]");
    // With true as its first argument, Reset goes by respawnPoint, while the other tests pass
    // false to return to spawnPosition.
    bean.Reset(true, true);
    EXPECT_EQ(bean.position, Vec3(0, 0, 13));
    bean.Reset(true, true);
    EXPECT_EQ(bean.position, Vec3(0, 0, 13)) << "it is not in its own way";
}

TEST_F(ArenaTest, ACostumeReplacesTheOneBefore) {
    SceneObject& model = Place(R"(
CharacterCostumes:
  costumes: [{id: hat, objectsToEnable: [Hat], objectsToDisable: [Tuft]}, {id: cape, objectsToEnable: [Cape]}]
children: [{name: Tuft}, {name: Hat, active: false}, {name: Cape, active: false}])");
    // The cases build on each other. The cape must take off the hat and bring back the Tuft that
    // the hat had hidden, and an unknown id must leave the bare model.
    for (const auto& [id, expected] : {std::pair{"hat", "Hat"}, {"cape", "TuftCape"}, {"unknown", "Tuft"}}) {
        model.Get<CharacterCostumes>().EquipCostume(id);
        std::string worn;
        // Joins the names of the active pieces in the order of the children, so one string shows
        // both what is worn and what is not.
        for (const SceneObject* piece : model.Children()) worn += piece->IsActiveSelf() ? piece->name : "";
        EXPECT_EQ(worn, expected);
    }
}

}  // namespace
