/*
 * Throws a javelin at beans and lets a launcher fire balls, then checks what state a hit, a
 * respawn, a break or a switch-off leaves behind. The javelin tests set their beans on its path
 * before they call Throw, and then step frames until a bean or the javelin changes state. The
 * launcher is a member of its fixture, so it stands before each test body begins, and its balls
 * are found by searching the spawner's pool.
 */
#include "engine/physics/Collision.h"
#include "race/GameManager.h"
#include "race/bean/Arena.h"
#include "race/bean/RagdollHelper.h"
#include "race/obstacles/PhysicsJavelin.h"
#include "race/obstacles/Projectile.h"
#include "race/obstacles/ProjectileSpawner.h"

namespace {

using State = Character::State;

struct JavelinTest : ArenaTest {
    /// From x = 5 toward a wall at x = -5, along z = 10.
    PhysicsJavelin& Throw() {
        // The box is 1 wide and centred on x = -5.5, so the face that the javelin meets is at x =
        // -5.
        Place("{layer: Wall, at: [-5.5, 1, 10], BoxCollider: {size: [1, 3, 3]}}");
        SceneObject& javelin = Place("{from: Obstacles/Parts/Javelin, at: [5, 1, 10], turn: [0, -90, 0]}");
        javelin.Get<Projectile>().Launch(-kRight);
        return javelin.Get<PhysicsJavelin>();
    }

    // Checks a respawned bean twice: it must run, and then its ragdoll must switch on, fall and
    // get up near the floor. A failed ASSERT here leaves only this helper, and the calling test
    // goes on.
    void ExpectToRunAgain(Puppet& bean) {
        ASSERT_TRUE(RunUntilState(bean, State::Alive));
        bean.steering = {0, 1};
        RunSeconds(1);
        EXPECT_GT(bean.position.z, 15);
        bean.Stun(true, Character::RagdollReason::Debug, Vec3(0));
        RunFrames(2);
        EXPECT_TRUE(bean.trippableRagdollCollider->IsLive());
        EXPECT_TRUE(RunUntilState(bean, State::Alive));
        EXPECT_NEAR(bean.position.y, 0, 0.3f);
    }
};

TEST_F(JavelinTest, PinsABeanToTheWallUntilItRespawns) {
    Puppet& bean = AddBean({2, 0, 10});
    PhysicsJavelin& javelin = Throw();
    ASSERT_TRUE(RunUntilState(bean, State::Dead));
    const auto isOnTheShaft = [&] {
        return glm::distance(bean.ragdollHelper->hips->Position(), javelin.Owner().Position()) < 1.2f;
    };
    // Stops at whichever comes first, the javelin losing its power to kill or the bean slipping
    // off. The checks after the pause tell the two apart.
    EXPECT_TRUE(RunUntil([&] { return !javelin.canKill || !isOnTheShaft(); }, 1));
    RunSeconds(0.8f);
    EXPECT_FALSE(javelin.canKill);
    EXPECT_TRUE(isOnTheShaft());
    EXPECT_TRUE(bean.ragdollHelper->hipsRB->IsKinematic());
    EXPECT_NEAR(bean.ragdollHelper->hips->Position().x, -5, 0.5f);

    ASSERT_TRUE(RunUntilState(bean, State::Alive));
    EXPECT_FALSE(javelin.Owner().IsActiveSelf());
    ExpectToRunAgain(bean);
}

TEST_F(JavelinTest, LeavesAFinishedBeanSwitchedOn) {
    Puppet& bean = AddBean({2, 0, 10});
    bean.OnReachFinish(false);
    const PhysicsJavelin& javelin = Throw();
    ASSERT_TRUE(RunUntil([&] { return !javelin.canKill; }));
    // A miss would also leave attachedCharacters empty, so the death count proves that the javelin
    // hit.
    EXPECT_GT(bean.deaths, 0) << "It never reached the bean";
    EXPECT_TRUE(javelin.attachedCharacters.empty());
    EXPECT_TRUE(bean.IsLive());
    EXPECT_TRUE(RunUntilState(bean, State::Alive));
}

TEST_F(JavelinTest, FreesItsOtherVictimsWhenTheFirstRespawns) {
    Puppet &first = AddBean({3, 0, 10}), &second = AddBean({-2, 0, 10});
    PhysicsJavelin& javelin = Throw();
    ASSERT_TRUE(RunUntil([&] { return javelin.attachedCharacters.size() == 2; }, 1));
    ASSERT_TRUE(RunUntilState(first, State::Alive));
    // The second bean must still be dead here, or the next check would only show an ordinary
    // respawn.
    ASSERT_EQ(second.state, State::Dead);
    EXPECT_TRUE(second.IsLive() && second.ragdollColliders.front()->IsLive());

    // Stands in for the javelin's next flight. If the second bean still held on to it, that bean's
    // respawn would switch it off again.
    javelin.Owner().SetPosition({0, 20, 0});
    javelin.Owner().SetActive(true);
    ASSERT_TRUE(RunUntilState(second, State::Alive));
    EXPECT_TRUE(javelin.Owner().IsActiveSelf()) << "An old victim cut its next flight short";
    ExpectToRunAgain(second);
}

TEST_F(JavelinTest, DropsABeanWhenItBreaksInFlight) {
    Puppet& bean = AddBean({3, 0, 10});
    PhysicsJavelin& javelin = Throw();
    ASSERT_TRUE(RunUntilState(bean, State::Dead));
    // The bean is hit 2 units into a path of 10, so the javelin goes while it still carries its
    // victim.
    javelin.Owner().Get<Projectile>().Remove();
    RunSeconds(0.3f);
    EXPECT_TRUE(bean.IsLive());
    ExpectToRunAgain(bean);
}

struct LauncherTest : ArenaTest {
    SceneObject& launcher = Place("{from: Obstacles/Launcher, at: [0, 0, 20]}");

    // Gives the first live ball in pool order, or null when none is in the air.
    Projectile* InFlight() const {
        for (const Ref<Projectile> ball : launcher.Get<ProjectileSpawner>().projectilePool)
            if (ball->IsLive()) return ball.Get();
        return nullptr;
    }

    // Counts changes from no ball to a ball, frame by frame. The frames none, ball, ball, none,
    // ball make 2 shots. A ball already flying at the start is not counted, nor is one that
    // appears while another is live.
    int CountShots(float seconds) {
        int shots = 0;
        bool wasFlying = InFlight();
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames(1))
            shots += !std::exchange(wasFlying, InFlight()) && wasFlying;
        return shots;
    }
};

TEST_F(LauncherTest, FiresInEveryRoundAndFallsSilentBetweenThem) {
    using enum GameManager::State;
    for (const GameManager::State pause : {Menu, EOREliminated, EOR}) {
        GameManager::state = pause;
        // One shot is expected in a pause of 7 seconds, against three in play. A launcher that
        // kept its rhythm would fail here.
        EXPECT_EQ(CountShots(7), 1);
        GameManager::state = Gameplay;
        EXPECT_EQ(CountShots(7), 3);
    }
    launcher.SetActive(false);
    launcher.SetActive(true);
    EXPECT_EQ(CountShots(7), 3);
    // Fifteen shots have been counted by now, 3 in pauses and 12 in play, so a pool of two shows
    // that balls are used again.
    EXPECT_EQ(launcher.Get<ProjectileSpawner>().projectilePool.size(), 2u);
}

TEST_F(LauncherTest, LandsOnItsMarkBouncesOnAndBreaksAgainstAWall) {
    Place("{layer: Wall, at: [0, 2, 16], BoxCollider: {size: [12, 4, 1]}}");
    ASSERT_TRUE(RunUntil([&] { return InFlight(); }));
    const SceneObject& ball = InFlight()->Owner();
    ASSERT_TRUE(RunUntil([&] { return ball.Position().y < 0.85f; }));
    EXPECT_LT(glm::distance(ball.Position(), Vec3(0, 0.7f, 20)), 0.6f);
    // Still being whole this long after touching down shows that the floor does not break the
    // ball. The wall's near face, at z = 16.5, has to do it.
    RunSeconds(0.15f);
    EXPECT_TRUE(ball.IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !ball.IsActiveSelf(); }, 0.5f));
}

TEST_F(LauncherTest, LeavesNothingBehindWhenItsStageGoes) {
    ASSERT_TRUE(RunUntil([&] { return InFlight(); }));
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    const Ref<Projectile> ball = InFlight();
    launcher.SetActive(false);
    EXPECT_FALSE(ball->IsLive());
    launcher.Destroy();
    RunFrames(2);
    EXPECT_FALSE(ball);
}

}  // namespace
