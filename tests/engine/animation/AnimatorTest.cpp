/*
 * Runs a small animated scene, written as text, and checks what reaches its bone and its chime.
 * The tests set parameters, triggers or states, let frames pass, then read the bone's transform
 * and the notes that clip events rang. Parameters drive the transitions, so a change shows only
 * after a frame has run, whereas `Play` switches state directly. The last test drives an arm
 * solver in the same way, without an animator.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ArmSolver.h"
#include "engine/resources/Fields.h"
#include "support/Launch.h"

namespace {

// Stands at the receiving end of clips: a track writes `volume`, and events call the two methods.
struct Chime final : Component {
    float volume = 0;
    std::string heard;

    // Tracks, events and scene text reach members through the names given here; `heard` is left
    // out and is read by the tests directly.
    static void Describe(Fields<Chime>& fields) {
        FIELDS(volume);
        METHODS(Ring, Silence);
    }
    void Ring(const std::string& note) { heard += note; }
    // Switches off the animator from within one of its own events.
    void Silence() { Owner().Get<Animator>().SetEnabled(false); }
};
REGISTER_TYPE(Chime);

class Animators : public EngineTest {
public:
    // Declared first because the references below are initialised from it. The `at+` track adds to
    // the bone's resting place, so Hop lifts it from 1 to 3 in half a second, passing 2 at 0.25.
    SceneObject& root = Place(R"(
Chime: {volume: 0.25}
Animator:
  controller:
    states:
      Idle: {blend: 0.2, transitions: [{to: Spin, when: Speed > 1}]}
      Spin:
        startBy: Lap
        clip:
          loop: true
          tracks: {Bone/turn: {ease: Linear, 0: 0, 1: [0, 360, 0]}}
          events: {0: {call: Ring, with: a}, 0.5: {call: Ring, with: b}}
      Hop:
        trigger: Hop
        then: Idle
        clip: {tracks: {Bone/at+: {0: 0, 0.5: [0, 2, 0]}, Chime.volume: 1, Bone/active: {0: false, 0.4: true}}}
      Off: {clip: {events: {0.1: Silence, 0.11: {call: Ring, with: x}}}}
children: [{name: Bone, at: [0, 1, 0], active: false}]
)");
    Animator& animator = root.Get<Animator>();
    Chime& chime = root.Get<Chime>();
    SceneObject& bone = *root.FindChild("Bone");
};

TEST_F(Animators, ATriggeredClipPlaysOnAnInactiveBoneThenFadesBackToRest) {
    animator.SetTrigger("Hop");
    RunSeconds(0.25f);
    EXPECT_NEAR(bone.LocalPosition().y, 2, 0.01f);
    EXPECT_EQ(chime.volume, 1);
    EXPECT_FALSE(bone.IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(bone.IsActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("Idle"); }, 0.1f));
    // Hop leaves the bone at 3 and it rests at 1, so half of Idle's 0.2 second blend brings it to
    // 2.
    RunFrames(5);
    EXPECT_NEAR(bone.LocalPosition().y, 2, 0.05f) << "half way through the fade";
    RunSeconds(1);
    // Exact equality: once the fade is over, the placed values are back with no remainder.
    EXPECT_EQ(bone.LocalPosition().y, 1);
    EXPECT_EQ(chime.volume, 0.25f);
}

TEST_F(Animators, ParametersHoldTheirLatestValueUntilResetUsedOrRestarted) {
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
    animator.SetFloat("Speed", 0.5f);
    animator.SetInt("Laps", 3);
    // Stays below the threshold of 1 that would start Spin, which would get in the way of the Hop
    // transition later.
    animator.SetFloat("Speed", 0.75f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.75f);
    EXPECT_EQ(animator.GetInt("Laps"), 3);

    animator.SetTrigger("Hop");
    animator.SetTrigger("Wave");
    animator.ResetTrigger("Wave");
    EXPECT_TRUE(animator.GetBool("Hop"));
    EXPECT_FALSE(animator.GetBool("Wave"));
    animator.ResetAllTriggers();
    EXPECT_FALSE(animator.GetBool("Hop"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.75f) << "a value is no trigger";

    animator.SetTrigger("Hop");
    animator.SetBool("Waved", true);
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Hop"));
    EXPECT_FALSE(animator.GetBool("Hop")) << "the transition used it";
    EXPECT_TRUE(animator.GetBool("Waved"));

    animator.Restart();
    // `GetFloat` serves for the integer and the boolean here too.
    for (const char* name : {"Speed", "Laps", "Waved"}) EXPECT_EQ(animator.GetFloat(name), 0) << name;
}

TEST_F(Animators, ALoopFiresEveryEventOnceALapAtAnySpeed) {
    animator.SetFloat("Speed", 2);
    RunSeconds(0.75f);
    EXPECT_NEAR(bone.LocalEuler().y, 270, 0.1f);
    // One frame now covers two seconds, which is two laps. The clip goes from 0.75 to 2.75 and
    // passes a, b, a, b, after the "ab" already heard.
    animator.speed = 120;
    RunFrames(1);
    EXPECT_EQ(chime.heard, "ababab");
}

// Beans that set off together would otherwise run in step.
TEST_F(Animators, ATransitionEntersAStateWhereItsParameterSays) {
    animator.SetFloat("Lap", 0.25f);
    animator.SetFloat("Speed", 2);
    RunFrames(1);
    // A quarter lap is 90 degrees; the tolerance leaves room for the 6 degrees that one frame
    // adds.
    EXPECT_NEAR(bone.LocalEuler().y, 90, 10);
    EXPECT_EQ(chime.heard, "") << "it starts past its first event";
}

TEST_F(Animators, ADisabledAnimatorReportsItsStateButStandsStill) {
    // At this speed a single frame passes both of Off's events, 0.1 and 0.11. The second must stay
    // unheard because the first has disabled the animator.
    animator.speed = 10;
    animator.Play("Off");
    RunSeconds(1);
    animator.Play("Spin");
    EXPECT_TRUE(animator.IsInState("Spin"));
    RunSeconds(1);
    EXPECT_EQ(chime.heard, "");
}

TEST_F(Animators, OnlyRealTimeAnimatesWhileTheGameStandsStill) {
    Time::SetScale(0);
    animator.Play("Hop");
    // Frames still run while game time stands still, so Hop is at its start when the clock is
    // changed.
    RunSeconds(0.25f);
    EXPECT_EQ(bone.LocalPosition().y, 1);
    animator.clock = Time::Clock::Real;
    RunSeconds(0.25f);
    EXPECT_NEAR(bone.LocalPosition().y, 2, 0.01f);

    root.SetActive(false);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(Animators, ATrackOrEventThatReachesNothingIsAFault) {
    // Respectively a missing child, a missing component and a method nobody has. The fault must
    // come when the object is placed, not when the clip plays.
    for (const char* clip : {"tracks: {Tail/turn: 0}", "tracks: {Chime.volume: 0}", "events: {0: Ring}"})
        EXPECT_THROW(Place(fmt::format("Animator: {{controller: {{states: {{A: {{clip: {{{}}}}}}}}}}}", clip)),
                     DataError)
            << clip;
}

TEST_F(EngineTest, AnArmReachesItsTargetWithoutStretchingAndLetsGo) {
    SceneObject& body = Place(R"(
ArmSolver: {upperArm: Upper, forearm: Fore, hand: Hand, target: Target, positionWeight: 1}
children:
  - {name: Target, at: [0, 0.5, 1]}
  - {name: Upper, children: [{name: Fore, at: [1, 0, 0], children: [{name: Hand, at: [0.8, 0, 0]}]}]}
)");
    ArmSolver& arm = body.Get<ArmSolver>();
    RunFrames(3);
    EXPECT_LT(glm::distance(arm.hand->Position(), arm.target->Position()), 0.001f);

    arm.target->SetPosition({0, 0, 10});
    RunFrames(1);
    // The segments are 1 and 0.8 long, so the hand stops at 1.8, pointing at the target.
    EXPECT_LT(glm::distance(arm.hand->Position(), Vec3(0, 0, 1.8f)), 0.001f);

    arm.SetEnabled(false);
    // No frame is run in between: disabling the solver restores the pose at once.
    EXPECT_LT(glm::distance(arm.hand->Position(), Vec3(1.8f, 0, 0)), 0.001f);
}

}  // namespace
