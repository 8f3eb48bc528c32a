#include "engine/canvas/CanvasTest.h"

#include <fmt/format.h>

namespace {

class LayoutTest : public CanvasTest {
public:
    /// Left, bottom, width and height in screen pixels.
    std::string Where(std::string_view name) {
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
    EXPECT_EQ(Where("Footer"), "20 20 1040 100");

    The<Canvas>("Screen").SetEnabled(false);
    device.size = {720, 960};
    RunFrames(1);
    EXPECT_EQ(Where("Corner"), "600 880 100 50");
    EXPECT_EQ(Where("Footer"), "60 10 600 50");

    device.size = {540, 1260};
    RunFrames(1);
    EXPECT_EQ(Where("Corner"), "420 1180 100 50");
}

TEST_F(LayoutTest, AnObjectStaysWhereCodeMovesIt) {
    Show(" []");
    SceneObject& coin = Place("Area: {anchor: TopLeft, size: 50}", root.Get());
    coin.SetPosition({300, 400, 0});
    RunFrames(2);
    EXPECT_EQ(coin.Position(), Vec3(300, 400, 0));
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
    EXPECT_EQ(Where("Card"), "0 0 500 250");
    EXPECT_EQ(Where("Icon"), "10 160 60 60");
    EXPECT_EQ(Where("Right"), "290 140 200 100");
    EXPECT_EQ(Where("Badge"), "480 230 10 10");
    EXPECT_EQ(Where("B"), "255 70 200 50");
    EXPECT_EQ(Where("C"), "150 10 200 50");

    root->FindChild("Left")->SetActive(false);
    root->FindChild("A")->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Where("Card"), "0 0 500 190");
    EXPECT_EQ(Where("Right"), "80 80 410 100");
}

}  // namespace
