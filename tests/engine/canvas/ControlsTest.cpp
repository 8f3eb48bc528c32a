/*
 * Drives buttons, scroll views, sliders and text fields with simulated fingers and keys, and
 * checks what they report and show. Each test places a canvas from YAML, sends input and runs
 * frames to deliver it, then reads the controls or the device. Points are in canvas units measured
 * from the bottom left.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextInput.h"
#include "engine/input/Input.h"

namespace {

using enum TouchEvent::Kind;

constexpr Vec2 kMiddle{540, 960};

class ControlsTest : public CanvasTest {
public:
    void CountClicks(std::string_view name) {
        // The subscription is kept in the fixture, so that clicks go on being counted after this
        // returns.
        subscriptions.push_back(The<Button>(name).onClick.Subscribe([this] { ++clicks; }));
    }

    int clicks = 0;
    std::vector<Subscription> subscriptions;
};

TEST_F(ControlsTest, TheTopmostShownThingTakesTheTouch) {
    Show(R"(
  - {name: Raised, Canvas: {sortingOrder: 5}, InputBlocker: {}, Area: {size: 100}, Button: {}}
  - {name: Back, Button: {}}
  - {name: Sheet, Canvas: {}, InputBlocker: {}, CanvasGroup: {}, Box: {blocksTouches: true}}
  - {name: Decoration, Box: {}}
  - {Area: {at: [300, 0], size: 100}, Mask: {}, children: [{name: Clipped, Area: {size: 1000}, Button: {}}]})");
    const auto taker = [] { return Canvas::ObjectAt(kMiddle)->name; };
    // Raised wins though it is listed first, as its own canvas sorts at 5. Clipped is 1000 wide
    // and would cover the middle, but its mask leaves only x from 790 to 890.
    EXPECT_EQ(taker(), "Raised");
    The<InputBlocker>("Raised").SetEnabled(false);
    EXPECT_EQ(taker(), "Sheet");
    EXPECT_FALSE(The<Button>("Back").WouldTakeTouch());
    The<CanvasGroup>("Sheet").blocksTouches = false;
    EXPECT_EQ(taker(), "Back");
    The<CanvasGroup>("Sheet").blocksTouches = true;
    The<Canvas>("Sheet").SetEnabled(false);
    EXPECT_TRUE(The<Button>("Back").WouldTakeTouch());
    EXPECT_TRUE(The<Button>("Clipped").WouldTakeTouch());
}

TEST_F(ControlsTest, AButtonClicksOnlyForOneFingerThatLiftsOnIt) {
    Show(" [{name: Go, Area: {size: 200}, CanvasGroup: {}, Box: {lip: 10}, Button: {face: .}}]");
    CountClicks("Go");

    Finger(Down, kMiddle, 1);
    // Finger 1 already holds the button, so a whole tap by finger 0 counts for nothing.
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    Finger(Up, kMiddle, 1);
    EXPECT_EQ(clicks, 1);

    Finger(Down, kMiddle);
    Finger(Up, {10, 10});
    Finger(Down, kMiddle);
    // Lost focus ends the press without a click, although the finger was on the button.
    device.Send(FocusEvent{false});
    RunFrames(2);
    The<CanvasGroup>("Go").interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    // Presses that came to nothing must still leave the lip as it was authored.
    EXPECT_FLOAT_EQ(The<Box>("Go").lip, 10);

    The<CanvasGroup>("Go").interactable = true;
    Finger(Down, kMiddle);
    // The button goes while it is held, so the lift that follows has nothing left to click.
    root->DestroyNow();
    Finger(Up, kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AFlungListCoastsSettlesAtItsEndAndPressesNothing) {
    Show(R"(
  - name: View
    Area: {size: 600}
    ScrollView: {content: List}
    children: [{name: List, Area: {anchor: TopEdge, size: 1500}, Button: {}}])");
    CountClicks("List");
    ScrollView& view = The<ScrollView>("View");
    EXPECT_EQ(view.NormalizedPosition(), 1);

    Finger(Down, kMiddle);
    for (int step = 1; step <= 6; ++step) Finger(Move, kMiddle + Vec2(0, 60 * step));
    // The finger has moved 360 but the list only 300: the first 60 go to telling a drag from a
    // tap.
    EXPECT_FLOAT_EQ(view.content->At().y, 300);
    Finger(Up, kMiddle + Vec2(0, 420));
    RunSeconds(3);
    // The list can travel 1500 - 600 = 900, and coasting must stop exactly there.
    EXPECT_FLOAT_EQ(view.content->At().y, 900);
    EXPECT_EQ(clicks, 0);

    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    view.content->size.y = 2600;
    view.content->Changed();
    view.SetNormalizedPosition(0.5f);
    // The longer list can travel 2600 - 600 = 2000, and half of that is 1000.
    EXPECT_FLOAT_EQ(view.content->At().y, 1000);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerPastItsEnd) {
    Show(" [{name: Level, Area: {size: [400, 100]}, Box: {}, Slider: {minValue: 10, maxValue: 50, fill: .}}]");
    Finger(Down, kMiddle + Vec2(100, 0));
    // The slider spans x from 340 to 740, so 640 is three quarters along: 10 + 0.75 * 40 = 40.
    EXPECT_FLOAT_EQ(The<Slider>("Level").Value(), 40);
    EXPECT_FLOAT_EQ(The<Box>("Level").fill, 0.75f);
    Finger(Move, {0, 0});
    EXPECT_FLOAT_EQ(The<Slider>("Level").Value(), 10);
}

TEST_F(ControlsTest, TypingIsLimitedByCharactersAndKeepsTheBackKeyToItself) {
    Show(" [{name: Name, Area: {size: 400}, Text: {rich: true}, TextInput: {textComponent: ., characterLimit: 6}}]");
    Tap(kMiddle);
    EXPECT_TRUE(device.textInputWanted);
    device.Send(TextEvent{"<u>\nЖ\u202E豆豆豆豆"});
    device.Send(KeyEvent{Key::Backspace, true});
    RunFrames(1);
    // The line break and the direction override U+202E are dropped. Six characters fit, "<u>Ж豆豆",
    // counted as characters and not bytes, and Backspace takes the last. Typed markup stays text
    // even in a rich label.
    EXPECT_EQ(The<Text>("Name").Lines(), std::vector<std::string>{"<u>Ж豆"});

    device.Send(KeyEvent{Key::Escape, true});
    RunFrames(1);
    EXPECT_FALSE(device.textInputWanted);
    // The key that closes the field must not also reach the game as a press.
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));

    Tap(kMiddle);
    root->Get<Canvas>().SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(device.textInputWanted);
}

}  // namespace
