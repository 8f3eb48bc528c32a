/*
 * Checks the coroutines that components run: the phase of the frame in which they go on, the clock
 * they wait on, and what ends them. Runner supplies the routines and counts its laps, and its
 * everyLap hook lets a test act from inside a running one.
 */
#include "engine/resources/Fields.h"
#include "support/Launch.h"

#include <gmock/gmock.h>

namespace {

struct Runner final : Component {
    int laps = 0;
    std::function<void()> everyLap = [] {};

    Routine Lap(Time::Clock clock) {
        co_await Seconds(1, clock);
        ++laps;
        // Called last, because the hook may stop the routine or destroy the runner, after which no
        // member may be used.
        everyLap();
    }
    Routine RunForever(Time::Clock clock = Time::Clock::Game) {
        // Each lap is a routine within this one, so whatever ends the lap has to end the loop
        // around it too.
        for (;;) co_await Lap(clock);
    }
    // The coroutine keeps only a reference to the trail, so the string must live at least as long
    // as the routine.
    Routine WalkThroughAFrame(std::string& trail) {
        trail += "start";
        co_await NextPhysicsStep();
        trail += Time::InPhysicsStep() ? " step" : " ?";
        co_await EndOfFrame();
        trail += " end";
        // The condition already holds, so the routine carries on at once and does not wait for
        // another frame.
        co_await Until([] { return true; });
        trail += " at-once";
        co_await NextFrame();
        trail += " next";
    }
};
REGISTER_TYPE(Runner);

class RunningRoutines : public EngineTest {
public:
    Ref<Runner> runner = Place("Runner: {}").Get<Runner>();
};

TEST_F(RunningRoutines, RunAtOnceAndGoOnInThePhaseTheyWaitFor) {
    device.framesPerSecond = 50;
    std::string trail;
    runner->StartRoutine(runner->WalkThroughAFrame(trail));
    EXPECT_EQ(trail, "start");
    RunFrames(1);
    EXPECT_EQ(trail, "start step end at-once");
    RunFrames(1);
    EXPECT_EQ(trail, "start step end at-once next");
}

TEST_F(RunningRoutines, WaitOnTheirOwnClockAndALongFrameIsCapped) {
    runner->StartRoutine(runner->RunForever(Time::Clock::Real));
    runner->StartRoutine(runner->RunForever(Time::Clock::Game));
    // With the game clock standing still, only the routine on the real clock runs, and 2.5 seconds
    // give it two laps.
    Time::SetScale(0);
    RunSeconds(2.5f);
    EXPECT_EQ(runner->laps, 2);

    Time::SetScale(1);
    device.framesPerSecond = 1;
    RunFrames(1);
    // The frame lasts a whole second, but game time, which stood at zero until now, moves on by no
    // more than the cap.
    EXPECT_FLOAT_EQ(Time::Now(), Time::kLongestFrame);
}

TEST_F(RunningRoutines, SurviveDisablingButNotDeactivationWhileDelayedCallsSurviveBoth) {
    bool called = false;
    runner->StartRoutine(runner->RunForever());
    runner->CallLater(2, [&] { called = true; });
    runner->SetEnabled(false);
    RunSeconds(1.5f);
    // The first lap ended at 1 second and the second would at 2. Deactivation at 1.5 stops the
    // routine for good, while the delayed call, also due at 2, still comes.
    runner->Owner().SetActive(false);
    runner->Owner().SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(runner->laps, 1);
    EXPECT_TRUE(called);
}

TEST_F(RunningRoutines, MayEndThemselvesInAnyWay) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },     [&] { runner->Owner().SetActive(false); },    [&] { runner->Owner().DestroyNow(); },
        [&] { runner->Destroy(); }, [&] { throw std::runtime_error("tripped"); },
    };
    for (const auto& ending : endings) {
        int laps = 0;
        runner = Place("Runner: {}").Get<Runner>();
        runner->everyLap = [&] { ++laps, ending(); };
        handle = runner->StartRoutine(runner->RunForever());
        // Time enough for three laps, so a count of one shows that the ending worked.
        RunSeconds(3);
        EXPECT_EQ(laps, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
    // Only the exception is reported; the other four endings are silent.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("tripped"));
}

}  // namespace
