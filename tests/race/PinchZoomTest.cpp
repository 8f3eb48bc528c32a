/*
 * Drives the pinch-and-fling camera with scripted touches and reads back its position and zoom.
 * The fixture starts the engine and places a small scene whose rig is reached through
 * PinchZoom::instance. Tests cover zooming with two fingers, coasting after a fling, locks on the
 * input, and glides to a destination.
 */
#include "race/camera/PinchZoom.h"

#include "engine/render/Camera.h"
#include "support/Game.h"

namespace {

struct PinchZoomTest : GameTest {
    Ref<SceneObject> scene;

    PinchZoomTest() {
        StartEngine();
        scene = Place("from: Developer/PinchZoomScene");
    }

    static PinchZoom& Rig() { return *PinchZoom::instance; }
    static Vec3 Position() { return Rig().Owner().Position(); }

    /// A hundredth of the screen's width to the left in every frame.
    void Fling(int frames) {
        Play("touch down 0.9 0.5");
        // Each point is worked out from the start, so the steps do not drift: 25 frames end at
        // 0.65.
        for (int i = 1; i <= frames; ++i) Play(fmt::format("touch move {} 0.5", 0.9 - 0.01 * i));
        Play(fmt::format("touch up {} 0.5", 0.9 - 0.01 * frames));
    }
};

TEST_F(PinchZoomTest, TwoFingersZoomWithinTheLimitsAndEitherMayLiftFirst) {
    // The gap grows from 0.2 to 0.4 of the width, which halves the zoom from 30 to 15. Spreading
    // to the full width is five times the first gap and would give 6, so the limit of 12 holds.
    Play("touch down 0.4 0.5\ntouch down 0.6 0.5 1\ntouch move 0.3 0.5\ntouch move 0.7 0.5 1");
    EXPECT_NEAR(Rig().childCamera->fieldOfView, 15, 0.01f);
    Play("touch move 0 0.5\ntouch move 1 0.5 1\nwait 0.5");
    EXPECT_EQ(Rig().CurrentZoom(), 12);

    const Vec3 before = Position();
    // The finger left behind must not be taken for a drag from where the two were.
    Play("touch up 0 0.5\nwait 0.5");
    EXPECT_EQ(Position(), before);
}

TEST_F(PinchZoomTest, AFlingOfAnyLengthCoastsToAStopWithinTheLimits) {
    // The speed at release sets the coasting distance, not the length of the drag: the same 1.15
    // metres is expected of 3 frames and of 25.
    for (const int frames : {3, 10, 25}) {
        Fling(frames);
        const float released = Position().x;
        RunSeconds(1);
        EXPECT_NEAR(Position().x - released, 1.15f, 0.15f) << frames;
    }
    const float edge = Position().x + 1;
    // The limit is one metre away, less than a fling coasts, so the camera must end exactly on it.
    Rig().SetCameraLimits({.right = edge});
    Fling(10);
    RunSeconds(1);
    EXPECT_EQ(Position(), Vec3(edge, 0, 0));
}

TEST_F(PinchZoomTest, ATapOrTwoFingersOnOnePointLeaveTheCameraPut) {
    Rig().SetCurrentZoom(20);
    Play("touch down 0.5 0.5\ntouch up 0.5 0.5\nwait 0.5");
    // Two fingers on one point have a gap of zero, which must not upset the zoom.
    Play("touch down 0.5 0.5\ntouch down 0.5 0.5 1\nwait 0.1\ntouch up 0.5 0.5 1\ntouch up 0.5 0.5\nwait 0.5");
    Play("touch down 0.2 0.5\ntouch down 0.8 0.5 1\ntouch up 0.8 0.5 1\ntouch up 0.2 0.5\nwait 0.5");
    EXPECT_EQ(Position(), Vec3(0));
    EXPECT_EQ(Rig().CurrentZoom(), 20);
}

TEST_F(PinchZoomTest, FingersCountAgainOnlyWhenEveryLockHasGone) {
    // Two locks overlap here, the call and the active Lock object. Undoing the first leaves the
    // second in force.
    Rig().BlockInput();
    scene->FindChild("Lock")->SetActive(true);
    Rig().UnblockInput();
    Fling(5);
    EXPECT_EQ(Position(), Vec3(0));
    scene->FindChild("Lock")->SetActive(false);
    Fling(5);
    EXPECT_GT(Position().x, 1);
}

TEST_F(PinchZoomTest, AGlideCentresItsDestinationAndLandsExactlyOnItsZoom) {
    const Vec3 destination(12, 0, 20);
    Rig().StartSnappingTo(destination, 25.5f);
    ASSERT_TRUE(RunUntil([] { return !Rig().IsSnapping(); }, 2));
    EXPECT_EQ(Rig().CurrentZoom(), 25.5f);
    EXPECT_LT(glm::distance(Position(), destination), 2);

    // With no zoom given, the rig goes back to the one it had before the glide, 30.
    Rig().RestorePreSnapZoom(std::nullopt);
    RunSeconds(1);
    EXPECT_EQ(Rig().CurrentZoom(), 30);
}

}  // namespace
