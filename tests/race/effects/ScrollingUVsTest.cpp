/*
 * Checks how far each kind of scroller shifts its texture, first by the offsets and then by the
 * colours of captured pixels.
 */
#include "race/effects/ScrollingUVs.h"

#include "engine/render/Rendering.h"
#include "support/Launch.h"

namespace {

using ScrollingUVsTest = EngineTest;

TEST_F(ScrollingUVsTest, OffsetsWrapSwayOrStandStill) {
    WriteResource("Belt.yaml", "_MainTex: [0, 3]");
    // Offsets after three seconds. The first moves by 1.5 and wraps to 0.5, while its y stays at
    // the material's 3. The water's y goes from 3 to 6 without wrapping.
    const std::pair<const char*, Vec2> cases[] = {
        {"ScrollingUVs: {speed: [0.5, 0]}", {0.5f, 3}},
        {"ScrollingUVGroup: {targetRenderers: [.], speed: [-0.5, 0.1]}", {-0.5f, 0.3f}},
        {"ScrollingUVsWater: {speed: [1, 1], sinX: true, sinClampPercentage: 0.1}", {0.1f * std::sin(3.0f), 6}},
        {"SpriteScrollingUV: {target: ., autoScroll: true, scrollRate: [0.5, 0]}", {1.5f, 0}},
    };
    for (const auto& [scroller, offset] : cases) {
        SceneObject& belt = Place(fmt::format("{{SpriteRenderer: {{material: Belt}}, {}}}", scroller));
        RunSeconds(3);
        EXPECT_LT(glm::distance(belt.Get<Renderer>().material->GetTextureOffset(), offset), 0.02f) << scroller;
    }
    // The shared material must keep its offset, or every object that uses it would scroll along.
    EXPECT_EQ(Resources::Load<Material>("Belt")->GetTextureOffset(), Vec2(0, 3));

    EXPECT_FALSE(Place("{name: Bare, ScrollingUVs: {}}").Get<ScrollingUVs>().IsEnabled());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Could not find renderer for Object 'Bare' (parent '')"});
}

TEST_F(ScrollingUVsTest, ABeltIsSeenToMove) {
    device.size = {60, 80};
    WriteResource("Tread.png", Picture{{2, 1}, {{255, 0, 0, 255}, {0, 0, 0, 0}}}.EncodePng());
    Place("{at: [-0.25, 0, -5], Camera: {orthographic: true, orthographicSize: 0.5}}");
    Place(R"(
ScrollingUVs: {speed: [1, 0]}
MeshRenderer:
  material: {texture: Tread}
  model: {box: 2, color: 0000FF, glow: 1, gloss: 0, texture: {on: back}})");
    EXPECT_GT(Rendering::Capture().At(30, 40).r, 0.9f);
    // Half a second at speed 1 is half the texture, one of its two texels. The clear one then
    // replaces the red, and the blue of the model shows.
    RunSeconds(0.5f);
    EXPECT_GT(Rendering::Capture().At(30, 40).b, 0.9f);
}

}  // namespace
