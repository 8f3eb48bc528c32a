/*
 * Checks when hints appear and when they stop for good. The first two tests play the game through
 * scripted input, with each child process standing for one launch, so that what one launch stores
 * is seen by the next. The last test builds a small scene by hand and switches it off and on to
 * step through its hints.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "progression/goals/UI_Goals.h"
#include "support/Game.h"
#include "ui/hints/MiniFTUE.h"
#include "ui/hints/SteeringHint.h"

namespace {

struct HintsTest : GameTest {
    static bool ShowsHowToSteer() {
        // Throws when the scene has no steering hint, so a missing one cannot pass for a hidden
        // one.
        return Scene::FindAll<SteeringHint>().at(0)->picture->Owner().IsActiveInHierarchy();
    }
    static bool ShowsTheGoalsHint() {
        return UI_Goals::instance->IsPanelActive() &&
               UI_Goals::instance->Owner().FindChild("GoalsHint")->IsActiveInHierarchy();
    }
};

TEST_F(HintsTest, TheSteeringHintKeepsComingBackUntilThePlayerHasRun) {
    // This launch ends without a race, so it must not use up the hint that the next launch
    // expects.
    InChildProcess([&] {
        StartAtHome();
        EXPECT_FALSE(ShowsHowToSteer());
        Stop();
    });
    InChildProcess([&] {
        StartAtHome();
        Play("tap Play\nuntil state Gameplay");
        EXPECT_TRUE(ShowsHowToSteer());
        // The hint gives way while a finger is down and returns once it is lifted. Only the
        // completed drive below retires it for later launches.
        Play("touch down 0.5 0.85\nwait 0.5");
        EXPECT_FALSE(ShowsHowToSteer());
        Play("touch up 0.5 0.85\nwait 0.5");
        EXPECT_TRUE(ShowsHowToSteer());
        Play("drive");
        Stop();
    });
    StartAtHome();
    Play("tap Play\nuntil state Gameplay");
    EXPECT_FALSE(ShowsHowToSteer());
}

TEST_F(HintsTest, TheGoalsHintGreetsEveryVisitUntilItIsDismissedAndADismissalOutlastsAKill) {
    // Ends without Stop, unlike the launches above, so the dismissal must be stored as soon as it
    // is made.
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 1}});
        for (int visit = 0; visit < 2; ++visit) {
            Play("tap Goals\nwait 1");
            EXPECT_TRUE(ShowsTheGoalsHint());
            Play("tap Back\nwait 1");
        }
        Play("tap Goals\nwait 1");
        ExpectLegibleInEveryLanguage();
        Play("tap Dismiss\nwait 1");
        EXPECT_FALSE(ShowsTheGoalsHint());
    });
    StartAtHome();
    Play("tap Goals\nwait 1");
    EXPECT_FALSE(ShowsTheGoalsHint());
}

TEST_F(EngineTest, HintsComeOneAnActivationAndAOneShotStaysHidden) {
    SceneObject& screen = Place(R"(
MiniFTUE: {ftueHierarchy: Hints, ftues: [A, B]}
children:
  - {name: Hints, children: [{name: A}, {name: B}]}
  - {name: Once, FTUEOneShot: {id: Once}})");
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"A", "B", "Once"}) names += screen.FindChild(name)->IsActiveInHierarchy() ? name : "";
        return names;
    };
    // The first activation shows A and the one-shot. Switching the screen off and on moves on to
    // B, while the one-shot stays hidden. After B nothing is left, and completing once more
    // throws.
    for (const char* expected : {"AOnce", "B"}) {
        EXPECT_EQ(shown(), expected);
        screen.Get<MiniFTUE>().MiniFTUEComplete();
        EXPECT_FALSE(screen.FindChild("Hints")->IsActiveSelf());
        for (const bool active : {false, true}) screen.SetActive(active);
    }
    EXPECT_EQ(shown(), "");
    EXPECT_ANY_THROW(screen.Get<MiniFTUE>().MiniFTUEComplete());
}

}  // namespace
