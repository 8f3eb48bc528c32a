/*
 * Checks how raw device events become the touches and keys that the game sees frame by frame.
 */
#include "engine/input/Input.h"

#include "support/Launch.h"

namespace {

using enum TouchEvent::Kind;

TEST_F(EngineTest, ATapWithinOneFrameStillBeginsAndEnds) {
    device.size = {1600, 800};  // The game is 600 wide, between bars of 500.
    device.Send(TouchEvent{Down, 4, {510, 100}});
    device.Send(TouchEvent{Up, 4, {520, 100}});

    RunFrames(1);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Began);
    // The bar of 500 is taken off x, and y is turned to count from the bottom: 800 - 100 = 700.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 700));
    RunFrames(1);
    // The lift arrived in the same frame as the press but is held back, so that the game sees
    // both.
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, 0));
    RunFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(EngineTest, LosingFocusLetsGoOfEveryFingerAndKey) {
    device.Send(TouchEvent{Down, 1, {10, 10}});
    device.Send(TouchEvent{Down, 2, {90, 10}});
    device.Send(KeyEvent{Key::Left, true});
    RunFrames(1);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Left));

    device.Send(FocusEvent{false});
    RunFrames(1);
    // Both fingers are cancelled rather than ended, so the game can tell this from a lift.
    EXPECT_EQ(std::ranges::count(Input::Touches(), Touch::Phase::Cancelled, &Touch::phase), 2);
    EXPECT_FALSE(Input::IsKeyHeld(Key::Left));
}

}  // namespace
