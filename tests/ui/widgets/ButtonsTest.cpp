/*
 * Drives the widgets through real canvases: each test builds a small scene from text, taps or
 * calls widgets by name, lets simulated time pass and then checks what the widgets report. The
 * checks depend on elapsed time, so the waits between steps matter as much as the steps. The two
 * button scenes are shared by several tests, and the list scenes stand alone.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/ScrollView.h"
#include "ui/widgets/ScrollShrink.h"
#include "ui/widgets/SuperButton.h"

namespace {

using ButtonsTest = CanvasTest;

// The areas are 200 wide with centres 300 apart, so they never overlap and a tap at A's centre
// cannot land on B.
constexpr std::string_view kSuperButtons = R"(
  - {name: A, Area: {size: 200}, SuperButton: {transformToAnimate: .}}
  - {name: B, Area: {at: [0, 300], size: 200}, SuperButton: {animationType: None}})";

constexpr std::string_view kCooldownButtons = R"(
  - {name: A, Area: {size: 200}, Button: {}, GlobalCooldownButton: {}}
  - {name: B, Area: {at: [0, 300], size: 200}, Button: {}, GlobalCooldownButton: {}}
  - {name: Late, active: false, Area: {at: [0, 600], size: 200}, Button: {}, GlobalCooldownButton: {}})";

TEST_F(ButtonsTest, OnePressLocksEverySuperButtonUntilAfterItsAction) {
    Show(std::string(kSuperButtons));
    std::string actions;
    const Subscription a = The<SuperButton>("A").onAnimFinish.Subscribe([&] { actions += 'A'; });
    const Subscription b = The<SuperButton>("B").onAnimFinish.Subscribe([&] { actions += 'B'; });

    Tap(The<Button>("A").ScreenCentre());
    // The checks fall at 0.14, 0.28, 0.42 and 0.56 seconds. B is clicked before each check, so an
    // action that its click set off at once would already show in the string.
    for (const std::string_view expected : {"", "A", "A", "AB"}) {
        RunSeconds(0.14f);
        The<SuperButton>("B").OnClick();
        EXPECT_EQ(actions, expected);
    }
}

TEST_F(ButtonsTest, AnInterruptedOrRepeatedPressLeavesTheButtonItsOwnSize) {
    Show(std::string(kSuperButtons));
    SuperButton& button = The<SuperButton>("A");
    int actions = 0;
    const Subscription counting = button.onAnimFinish.Subscribe([&] { ++actions; });
    button.lockOtherButtonsDuringAnim = false;

    for (int press = 0; press < 3; ++press) {
        button.OnClick();
        RunFrames(2);
    }
    // Proves that the animation is still under way when the button is hidden; otherwise the checks
    // below would pass without an interruption.
    EXPECT_GT(button.Owner().LocalScale().x, 1.1f);
    button.Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(button.Owner().LocalScale(), Vec3(1));
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonsTest, TheSharedCooldownRunsOnRealTimeAndCatchesLatecomers) {
    Show(std::string(kCooldownButtons));
    // With game time standing still, only a cooldown that counts real time can end.
    Time::SetScale(0);
    Tap(The<Button>("A").ScreenCentre());
    RunSeconds(0.1f);
    root->FindChild("Late")->SetActive(true);
    for (const auto* name : {"A", "B", "Late"}) EXPECT_FALSE(The<Button>(name).interactable);
    // Now 0.25 seconds after the tap but only 0.15 after Late appeared, so Late has to share the
    // running cooldown.
    RunSeconds(0.15f);
    for (const auto* name : {"A", "B", "Late"}) EXPECT_TRUE(The<Button>(name).interactable);
}

TEST_F(ButtonsTest, HidingTheClickedButtonReleasesTheOthers) {
    Show(std::string(kCooldownButtons));
    Tap(The<Button>("A").ScreenCentre());
    // The release of B must not depend on the clicked button staying active.
    root->FindChild("A")->SetActive(false);
    RunSeconds(0.25f);
    EXPECT_TRUE(The<Button>("B").interactable);
}

TEST_F(ButtonsTest, AListHiddenInFullFlightAnswersWhenItIsBack) {
    Show(" [{name: View, from: UI/Kit/ScrollRow}]");
    The<ScrollView>("View").velocity = {5000, 0};
    RunFrames(1);
    // Confirms that the fast scroll has switched the list off, so that the last check shows a real
    // change.
    EXPECT_FALSE(The<CanvasGroup>("List").interactable);
    for (const bool active : {false, true}) root->SetActive(active);
    RunFrames(2);
    EXPECT_TRUE(The<CanvasGroup>("List").interactable);
}

TEST_F(ButtonsTest, ListItemsShrinkTowardTheEdgesOfTheView) {
    // The list starts at the view's left edge, so an item 300 left of the list's centre sits in the view's middle.
    Show(R"(
  - name: View
    Area: {size: [400, 200]}
    ScrollView: {direction: Horizontal, content: List}
    ScrollShrink: {edgeShrinkProximity: 100, minScale: 0.2}
    children:
      - name: List
        Area: {anchor: LeftEdge, size: [1000, 200]}
        children:
          - {name: Middle, Area: {at: [-300, 0], size: 50}, ScrollShrinkItem: {}}
          - {name: Near, Area: {at: [-150, 0], size: 50}, ScrollShrinkItem: {}}
          - {name: Edge, Area: {at: [-100, 0], size: 50}, ScrollShrinkItem: {}}
          - {name: Beyond, Area: {at: [100, 0], size: 50}, ScrollShrinkItem: {}})");
    RunFrames(2);
    // The view spans -200 to 200 and the list's centre lies at 300. Near therefore sits at 150, 50
    // from the edge, and 50 / 100 gives 0.5. Edge sits at 200 and Beyond at 400, where the minimum
    // of 0.2 holds.
    for (const auto& [name, scale] : {std::pair{"Middle", 1.0f}, {"Near", 0.5f}, {"Edge", 0.2f}, {"Beyond", 0.2f}})
        EXPECT_NEAR(root->FindChild(name)->LocalScale().x, scale, 1e-4f) << name;
}

}  // namespace
