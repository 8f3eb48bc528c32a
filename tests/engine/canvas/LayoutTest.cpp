/*
 * Checks where areas, rows, columns and grids put their objects on screens of several sizes. Tests
 * place a tree from YAML, change it, run a frame so that the layout catches up, and compare
 * rectangles in whole pixels. A few read the result before any frame, or while the canvas is
 * hidden, to pin down when a change takes effect.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Text.h"

#include <fmt/format.h>

namespace {

class LayoutTest : public CanvasTest {
public:
    /// Left, bottom, width and height in screen pixels.
    std::string Where(std::string_view name) {
        // Both corners go through the object's world transform, so the canvas scale is included,
        // and rounding hides float noise.
        const Area& area = The<Area>(name);
        const Vec3 low = area.Owner().PointToWorld(Vec3(area.LocalRect().min, 0));
        const Vec3 size = area.Owner().PointToWorld(Vec3(area.LocalRect().max, 0)) - low;
        return fmt::format("{} {} {} {}", std::lround(low.x), std::lround(low.y), std::lround(size.x),
                           std::lround(size.y));
    }
};

TEST_F(LayoutTest, AnchorsHoldOnEveryScreenEvenWhileHidden) {
    Show(R"(
  - name: Screen
    Canvas: {}
    children:
      - {name: Corner, Area: {anchor: TopRight, at: [-40, -60], size: [200, 100]}}
      - {name: Plain, children: [{name: Footer, Area: {anchor: BottomEdge, size: 100, margin: 20, maxSize: [1200, 0]}}]})");
    EXPECT_EQ(Where("Corner"), "840 1760 200 100");
    // Plain has no Area of its own, so Footer spans the screen less its margins: 1080 - 2 * 20 =
    // 1040.
    EXPECT_EQ(Where("Footer"), "20 20 1040 100");

    device.size = {720, 960};
    RunFrames(1);
    EXPECT_EQ(Where("Corner"), "600 880 100 50");
    // The scale is the smaller of 720 / 1080 and 960 / 1920, so 0.5, and the canvas is 1440 units
    // wide. Footer would be 1400 but is held to 1200, which is 600 pixels, centred at 60.
    EXPECT_EQ(Where("Footer"), "60 10 600 50");

    The<Canvas>("Screen").SetEnabled(false);
    device.size = {540, 1260};
    RunFrames(1);
    // A hidden canvas still follows the screen: the right edge is 540 - 20 = 520 and the top is
    // 1260 - 30 = 1230.
    EXPECT_EQ(Where("Corner"), "420 1180 100 50");
    root->FindChild("Footer")->Get<Area>().maxSize.x = 800;
    root->FindChild("Footer")->Get<Area>().Changed();
    RunFrames(1);
    EXPECT_EQ(Where("Footer"), "10 10 520 50") << "held back while hidden";
    The<Canvas>("Screen").SetEnabled(true);
    RunFrames(1);
    // Shown again, the new limit applies: 800 units are 400 pixels, centred in 540 at 70.
    EXPECT_EQ(Where("Footer"), "70 10 400 50");
}

TEST_F(LayoutTest, ChangesToARowsChildrenReachIt) {
    Show(R"(
  - name: Bar
    Area: {anchor: BottomLeft, size: [400, 100]}
    Row: {}
    children:
      - {name: A, Area: {size: 50}}
      - {name: B, Area: {size: 100}}
      - {name: C, Area: {size: 20}, active: false}
  - name: Other
    Area: {anchor: TopLeft, fit: Both}
    Row: {})");
    root->FindChild("C")->SetActive(true);
    RunFrames(1);
    // The row centres its children: 50 + 100 + 20 = 170 of 400 leaves 115 on the left, and C
    // follows A and B at 115 + 150 = 265.
    EXPECT_EQ(Where("C"), "265 40 20 20");

    root->FindChild("B")->SetSiblingIndex(0);
    RunFrames(1);
    EXPECT_EQ(Where("A"), "215 25 50 50");

    root->FindChild("C")->SetParent(root->FindChild("Other"), SceneObject::Keep::LocalPose);
    RunFrames(1);
    // Without C the row is 150 wide and starts at 125, so A comes after B at 225. The row that
    // lost a child has to be laid out as well as the one that gained it.
    EXPECT_EQ(Where("A"), "225 25 50 50");
    EXPECT_EQ(Where("C"), "0 1900 20 20");
}

TEST_F(LayoutTest, WhatAFittingAreaShowsOrAnAnimationSetsReachesItsRow) {
    Show(R"(
  - name: Strip
    Area: {anchor: TopLeft, size: [400, 100]}
    Row: {align: Left}
    Animator: {controller: {states: {Grow: {clip: {tracks: {Icon/Area.size: {0: [50, 50], 1: [150, 50]}}}}}}}
    children: [{name: Icon, Area: {size: 50}}, {name: Badge, Area: {size: 10}}]
  - name: Bar
    Area: {anchor: BottomLeft, size: [400, 100]}
    Row: {align: Left}
    children:
      - {name: Label, Area: {fit: Both}, Text: {text: Hi, wrap: false}}
      - {name: Tail, Area: {size: 10}})");
    // The left edge comes first in the text, and stoi stops at the space after it.
    const auto leftOf = [&](std::string_view name) { return std::stoi(Where(name)); };
    RunSeconds(0.5f);
    // Badge stands right after Icon, so its left edge is the animated width, halfway from 50 to
    // 150.
    EXPECT_NEAR(leftOf("Badge"), 100, 2);
    RunSeconds(1);
    EXPECT_EQ(leftOf("Badge"), 150);

    Text& label = The<Text>("Label");
    const int before = leftOf("Tail");
    label.text = "Hi there";
    // Lays out without a frame, so the new text must be measured here and not at the next tick.
    The<Area>("Bar").LayOutNow();
    const int longer = leftOf("Tail");
    EXPECT_GT(longer, before) << "at once";
    label.size *= 2;
    RunFrames(1);
    EXPECT_GT(leftOf("Tail"), longer);
}

TEST_F(LayoutTest, AnObjectStaysWhereCodeMovesIt) {
    Show(" []");
    SceneObject& coin = Place("Area: {anchor: TopLeft, size: 50}", root.Get());
    coin.SetPosition({300, 400, 0});
    RunFrames(2);
    EXPECT_EQ(coin.Position(), Vec3(300, 400, 0));
    // The offset counts from the top left corner, which is at y = 1920, so it is -1520.
    EXPECT_EQ(coin.Get<Area>().At(), Vec2(300, 400 - 1920));
}

TEST_F(LayoutTest, RowsShareColumnsFitAndGridsWrap) {
    Show(R"(
  - name: Card
    Area: {anchor: BottomLeft, size: [500, 0], fit: Height}
    Column: {padding: 10, spacing: 20}
    children:
      - Area: {anchor: Across, size: 100}
        Row: {spacing: 10}
        children:
          - {name: Icon, Area: {size: 60}}
          - {name: Left, Area: {}}
          - {name: Right, Area: {}}
          - {name: Badge, Area: {anchor: TopRight, size: 10, floating: true}}
      - Area: {anchor: Across, fit: Height}
        Grid: {cell: [200, 50], spacing: 10}
        children: [{name: A, Area: {}}, {name: B, Area: {}}, {name: C, Area: {}}])");
    // Two cells of 200 fit in the 480 inside the padding, so three children make two rows, 110
    // high. The card is 10 + 100 + 20 + 110 + 10 = 250.
    EXPECT_EQ(Where("Card"), "0 0 500 250");
    EXPECT_EQ(Where("Icon"), "10 160 60 60");
    // Left and Right have no size and share what Icon and the gaps leave: (480 - 60 - 20) / 2 =
    // 200 each. Badge floats, so it takes no share.
    EXPECT_EQ(Where("Right"), "290 140 200 100");
    EXPECT_EQ(Where("Badge"), "480 230 10 10");
    EXPECT_EQ(Where("B"), "255 70 200 50");
    // A row of cells that isn't full is centred by itself: 10 + (480 - 200) / 2 = 150.
    EXPECT_EQ(Where("C"), "150 10 200 50");

    root->FindChild("Left")->SetActive(false);
    root->FindChild("A")->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Where("Card"), "0 0 500 190");
    // Right now has the rest of the row alone: 480 - 60 - 10 = 410.
    EXPECT_EQ(Where("Right"), "80 80 410 100");
}

}  // namespace
