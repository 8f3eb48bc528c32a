/*
 * Draws small scenes through the engine and checks the pixels, draw calls and heap use that
 * result. The fixture places one orthographic camera; a typical test adds objects from YAML text
 * or a painted sketch, calls Shoot to take a fresh picture, then reads colours by world point or
 * by pixel. A change to the scene shows only after another Shoot, and the statistics belong to the
 * last picture drawn. Painted rectangles count y from the bottom while picture rows count from the
 * top, so a painted y is read at row 159 - y.
 */
#include "engine/render/Rendering.h"

#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Icon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"
#include "support/Launch.h"

#include <malloc.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

/// Bytes in use on the heap, the driver's among them. Under the sanitizers the heap is theirs, which the C library's
/// count does not see.
size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Lets a test paint with a lambda. An empty paint would throw std::bad_function_call when called,
// so it has to be set before the first picture.
class Sketch final : public Surface {
public:
    std::function<void(Painter&)> paint;

    void Paint(Painter& painter) override { paint(painter); }
};
REGISTER_TYPE(Sketch);

testing::AssertionResult Looks(Color seen, Color wanted) {
    // The distance takes in alpha and adds up over the channels: 0.03 off in one channel passes,
    // but 0.03 off in two makes 0.042 and fails.
    if (glm::distance(seen.ToVec4(), wanted.ToVec4()) < 0.04f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is {:.2f} {:.2f} {:.2f} {:.2f}", seen.r, seen.g, seen.b,
                                                      seen.a);
}

/// A small screen, and a camera that looks at the origin from -z and sees 3 by 4 metres on black.
class RenderingTest : public EngineTest {
public:
    // The pixel numbers in the tests rest on this size: 160 rows over 4 metres give 40 pixels to
    // the metre, with the world's origin at column 60, row 80. Member initialisers run before this
    // body, so the camera is already placed when the size is set.
    RenderingTest() { device.size = {120, 160}; }

    void Shoot() { picture = Rendering::Capture(); }
    /// Where a point of the world is in the last picture.
    Color At(Vec3 world) const {
        const Vec3 screen = camera.WorldToScreen(world);
        // Screen y grows upwards and rows grow downwards, hence the flip: {1.4, -1.5, 0} is screen
        // 116, 20 and is read at column 116, row 140. The point has to be in view; y = -2 would
        // already give row 160, one past the last.
        return picture.At(screen.x, picture.size.y - screen.y);
    }
    void AddSketch(int order, std::function<void(Painter&)> paint) {
        SceneObject::Make("Sketch").Add<Sketch>([&](Sketch& sketch) {
            sketch.sortingOrder = order;
            sketch.paint = paint;
        });
    }

    Camera& camera = Place("{at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 2, backdrop: Color, "
                           "backgroundColor: black}}")
                         .Get<Camera>();
    Picture picture;
};

TEST_F(RenderingTest, AModelStandsBetweenABackgroundAndTheInterface) {
    // Screen y 80 is world y 0, so blue covers the upper half of the view, and its positive order
    // puts it over the ball. The green, at a negative order, stays behind the ball and ends at
    // column 110, which leaves column 116 black for the last check.
    AddSketch(5, [](Painter& painter) { painter.DrawRect(nullptr, {{0, 80}, {120, 160}}, kBlue); });
    AddSketch(-10, [](Painter& painter) { painter.DrawRect(nullptr, {{0, 0}, {110, 160}}, kGreen); });
    Place("MeshRenderer: {model: {sphere: 0.8, color: FF0000, glow: 1, gloss: 0}}");
    Place("{layer: UI, at: [0, -0.4, -2], MeshRenderer: {model: {box: 0.5}}}");
    // The interface's box is nearer than the ball and spans y -0.65 to -0.15, so without this mask
    // it would cover the point at -0.4 that has to be red.
    camera.layers = LayerMask::Only(0);
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.4f, 0}), kBlue));
    EXPECT_TRUE(Looks(At({0, -0.4f, 0}), kRed));
    EXPECT_TRUE(Looks(At({0, -1.5f, 0}), kGreen));
    EXPECT_TRUE(Looks(At({1.4f, -1.5f, 0}), kBlack));
}

TEST_F(RenderingTest, ThePainterBatchesWithoutChangingWhatCoversWhat) {
    CoverageTexture atlas({2, 2});
    atlas.Write({0, 0}, {2, 2}, std::array<uint8_t, 4>{255, 255, 255, 255});
    AddSketch(1, [&](Painter& painter) {
        // Rows are 18 high and 20 apart, so a label overlaps its own row and no other. That lets
        // all five rows go in one call and all five labels in a second, though they are painted in
        // turn.
        for (float y = 0; y < 100; y += 20) {
            painter.DrawRect(nullptr, {{0, y}, {120, y + 18}}, kRed);
            painter.DrawRect(&atlas, {{20, y}, {100, y + 18}}, kGreen);
        }
        // The bar has no texture, like the rows, but it crosses the labels. Joined to the rows'
        // call it would end up beneath them, so it needs a call of its own.
        painter.DrawRect(nullptr, {{50, 0}, {70, 100}}, kBlue);
        // A 40 pixel square with corners of radius 20 is a disc about 20, 140, which is row 20 in
        // the picture. The pixel at 2, 2 is about 25 from that centre and stays black, though it
        // is inside the square.
        painter.clip = {{{0, 120}, {40, 160}}, 20};
        painter.DrawRect(nullptr, {{0, 0}, {120, 160}}, kWhite);
    });
    Shoot();
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, 5) << "The backdrop, the rows, their labels, the bar and the disc";
    for (const auto& [x, y, color] : {std::tuple{10, 150, kRed},
                                      {30, 150, kGreen},
                                      {60, 150, kBlue},
                                      {20, 20, kWhite},
                                      {2, 2, kBlack},
                                      {60, 20, kBlack}})
        EXPECT_TRUE(Looks(picture.At(x, y), color)) << x << ", " << y;
}

TEST_F(RenderingTest, MarkingsLieWhereTheyAreWrittenAndTakePaletteColours) {
    // A colour given as 1 or 2 is taken from _Color1 or _Color2 of the material, while a name or
    // hex value is used as written. The back is the side that faces the camera at -z.
    MeshRenderer& renderer = Place(R"(
MeshRenderer:
  material: {_Color1: FF0000, _Color2: 00FF00}
  model:
    box: [2, 2, 1]
    glow: 1
    gloss: 0
    color: 1
    paint:
      - {stripes: 0.5, color: 2}
      - {oval: 0.3, on: back, at: [0.5, 0.5], mirror: true, color: white}
      - {oval: 0.1, on: back, at: [0.5, 0.5], color: 0000FF})")
                                 .Get<MeshRenderer>();
    Shoot();
    // Stripes half a metre wide put green at y 0 to 0.5, red below it to -0.5, then green again.
    // The point at 0.5, 0.7 is 0.2 from the ovals' centre, inside the white one of 0.3 and outside
    // the blue one of 0.1. Only the white oval is mirrored, so the left side has no blue.
    for (const auto& [x, y, color] : {std::tuple{0.0f, 0.25f, kGreen},
                                      {0, -0.25f, kRed},
                                      {0, -0.75f, kGreen},
                                      {0.5f, 0.5f, kBlue},
                                      {0.5f, 0.7f, kWhite},
                                      {-0.5f, 0.5f, kWhite}})
        EXPECT_TRUE(Looks(At({x, y, 0}), color)) << x << ", " << y;

    // Held from before OwnMaterial, so that the last check of this block can show that colouring
    // the renderer's own material left the shared one red.
    const AssetRef<Material> shared = renderer.material;
    renderer.OwnMaterial()->SetColor("_Color1", kBlue);
    // An override wins over the material's value when drawn: _Color2 is still green in the
    // material, yet the stripe turns red.
    renderer.overrides.SetColor("_Color2", kRed);
    Shoot();
    EXPECT_TRUE(Looks(At({0, -0.25f, 0}), kBlue));
    EXPECT_TRUE(Looks(At({0, 0.25f, 0}), kRed));
    EXPECT_EQ(shared->GetColor("_Color1"), kRed);

    renderer.material->SetFloat("_LastFlashTime", Time::Now());
    renderer.material->SetFloat("_FlashTime", 0.3f);
    Shoot();
    const Color flashed = At({0, -0.25f, 0});
    EXPECT_GT(flashed.r, 0.3f) << "Whitened";
    EXPECT_GT(flashed.b, flashed.r + 0.2f) << "And still blue";
    // Longer than the flash of 0.3 seconds, so the plain colour has to be back.
    RunSeconds(0.35f);
    Shoot();
    EXPECT_TRUE(Looks(At({0, -0.25f, 0}), kBlue));
}

TEST_F(RenderingTest, SomethingOutOfSightCastsAColouredShadow) {
    camera.lighting.toSun = {-1, 0, -1};
    Place("MeshRenderer: {model: {box: [3, 4, 0.2], gloss: 0}}");
    // The ball is left of the view, which ends at x -1.5. Light travels along {1, 0, 1}, so after
    // 3 metres each way the ball's centre falls on {0, 1, -0.1}, the front face of the wall. The
    // point at y -1 stays in the sun.
    Place("{at: [-3, 1, -3.1], MeshRenderer: {model: {sphere: 0.5}}}");
    Shoot();
    const Color lit = At({0, -1, 0}), shaded = At({0, 1, 0});
    EXPECT_TRUE(Looks(lit, kWhite));
    EXPECT_LT(shaded.g, 0.8f);
    EXPECT_GT(shaded.b, shaded.g + 0.1f);
}

// A ghost of the outer skin alone: neither a shape inside it, nor a piece of its group that it hides, nor its far
// side shows through; and it is still there for the sun.
TEST_F(RenderingTest, AFadedModelShowsOnlyItsNearestSkinAndStillCastsItsShadow) {
    camera.lighting.toSun = {-1, 0, -1};
    Place("MeshRenderer: {model: {box: [3, 4, 0.2], gloss: 0}}");
    // The blue shape is in the same model as the red ball and lies mostly inside it, behind its
    // front. The green ball is a separate renderer in the same sorting group and reaches 0.4 above
    // the red one's top.
    Place(R"(
at: [-3, 1, -3.1]
SortingGroup: {}
children:
  - MeshRenderer:
      color: white/0.5
      model:
        shapes:
          - {sphere: 0.5, at: [0, -0.5, 0.6], color: 0000FF, glow: 1, gloss: 0}
          - {sphere: 0.8, color: FF0000, glow: 1, gloss: 0}
  - {at: [0, 0.8, 0.3], MeshRenderer: {color: white/0.5, model: {sphere: 0.4, color: 00FF00, glow: 1, gloss: 0}}})");
    Shoot();
    EXPECT_LT(At({0, 1, 0}).g, 0.8f) << "its shadow falls on the wall";

    // The view now runs from x -4.5 to -1.5, where the wall begins, so the ghost stands on black
    // and a skin at half strength reads 0.5.
    camera.Owner().SetPosition({-3, 1, -13});
    Shoot();
    const Vec3 middle(-3, 1, -3.1f);
    // At 0.55 the green ball is behind the red front, and at -0.4 the blue one is. Either would
    // tint the result if it were blended in, and the red ball's own far side would raise 0.5 to
    // 0.75.
    for (const Vec3 at : {Vec3(0, 0.55f, 0), Vec3(0, -0.4f, 0)})
        EXPECT_TRUE(Looks(At(middle + at), {0.5f, 0, 0})) << at.y;
    // 1.1 is beyond the red radius of 0.8 and below the green ball's top at 0.8 + 0.4 = 1.2.
    EXPECT_TRUE(Looks(At(middle + Vec3(0, 1.1f, 0)), {0, 0.5f, 0})) << "what sticks out shows";
}

TEST_F(RenderingTest, FlatFacesLitInTheirCornersLookAsIfLitInEachPixel) {
    Place("{at: [-3, 1.2, -3.1], MeshRenderer: {model: {sphere: 0.5}}}");
    Place("{at: [0, 0, 1], MeshRenderer: {model: {box: [4, 4, 0.2], gloss: 0}}}");  // Where the sun's map is fitted.
    // With square edges the slab is flat; with a bevel its edges are round, and it is lit in each of its pixels.
    const auto shoot = [&](float bevel) {
        // Doubled braces come out of fmt as single ones; only the bevel is filled in.
        SceneObject& slab =
            Place(fmt::format("{{at: [0, 0.4, 0], MeshRenderer: {{model: {{extrude: 0.2, bevel: {}, "
                              "rect: [3, 2], color: 3FA0E0, gloss: 0, glow: 0.2, castsShadow: false}}}}}}",
                              bevel));
        Shoot();
        // Destroyed at once, not at some later frame, so that the next slab is not drawn together
        // with this one.
        slab.Destroy();
        Object::DestroyDue();
        // Returned as a copy, since the next Shoot replaces the fixture's picture.
        return picture;
    };
    // In the sun, with the ball's shadow on the slab; then at the soft edge of the sun's light.
    for (const Vec3 toSun : {Vec3(-1, 0.4f, -1), Vec3(0, 1, -0.135f)}) {
        camera.lighting.toSun = toSun;
        const Picture rounded = shoot(0.05f), flat = shoot(0);
        // The slab spans x -1.5 to 1.5 and y -0.6 to 1.4. Keeping 0.2 inside it leaves out the
        // bevelled rim, where the two slabs do differ in shape.
        const Vec3 low = camera.WorldToScreen({-1.3f, -0.4f, 0}), high = camera.WorldToScreen({1.3f, 1.2f, 0});
        int unlike = 0;
        // Rows run from the top, so the higher world point gives the first row.
        for (int y = picture.size.y - int(high.y); y < picture.size.y - int(low.y); ++y)
            for (int x = int(low.x); x < int(high.x); ++x)
                unlike += glm::distance(flat.At(x, y).ToVec4(), rounded.At(x, y).ToVec4()) > 2 / 255.0f;
        EXPECT_EQ(unlike, 0) << fmt::format("to the sun {} {} {}", toSun.x, toSun.y, toSun.z);
    }
    camera.lighting.toSun = {-1, 0.4f, -1};
    picture = shoot(0);
    // Equal pictures would say nothing about shadows if none fell here. Three metres along {1,
    // -0.4, 1} take the ball's centre from {-3, 1.2, -3.1} to {0, 0, -0.1} on the slab's face,
    // while {1, 1, 0} is clear of it.
    EXPECT_LT(At({0, 0, 0}).g + 0.1f, At({1, 1, 0}).g);  // The ball's shadow falls on the slab.
}

TEST_F(RenderingTest, SkinFollowsInactiveBonesFromTheirAuthoredPose) {
    SceneObject& root = Place(R"(
children:
  - name: joints
    active: false
    children:
      - {name: ArmL, at: [-0.2, 0, 0]}
      - {name: ArmR, at: [0.2, 0, 0]}
  - name: Sleeves
    active: false
    MeshRenderer:
      model: {tube: [[0.2, 0, 0], [1.2, 0, 0]], radius: 0.1, bone: ArmR, mirror: x, color: FF0000, glow: 1, gloss: 0})");
    // The arm turns while the sleeves have yet to be active. The mirrored tube was authored from x
    // -0.2 to -1.2, so it has to swing about {-0.2, 0} and point up, which is why y 0.8 is red and
    // x -1 is black. Taking the pose at activation for the authored one would leave it lying at x
    // -1.
    root.FindChild("ArmL")->SetLocalEuler({0, 0, -90});
    root.FindChild("Sleeves")->SetActive(true);
    Shoot();
    EXPECT_TRUE(Looks(At({1, 0, 0}), kRed));
    EXPECT_TRUE(Looks(At({-0.2f, 0.8f, 0}), kRed));
    EXPECT_TRUE(Looks(At({-1, 0, 0}), kBlack));

    // A ragdoll leaves its root behind, and must not be culled with it.
    root.SetPosition({50, 0, 0});
    // This sets a world position, so the right tube now runs from {0, -1, 0} to {1, -1, 0}
    // although the root is 50 metres away.
    root.FindChild("ArmR")->SetPosition({0, -1, 0});
    Shoot();
    EXPECT_TRUE(Looks(At({0.5f, -1, 0}), kRed));
}

TEST_F(RenderingTest, EqualModelsShareACallAndUnseenOnesCostNothing) {
    WriteResource("Models/Ball.yaml", "{sphere: 0.2, castsShadow: false, glow: 1, gloss: 0}");
    Place("MeshRenderer: {model: Models/Ball}");
    Shoot();
    const Rendering::Statistics one = Rendering::LastStatistics();

    Place("{at: [1, 0, 0], MeshRenderer: {model: Models/Ball, color: 00FF00}}");
    // One ball is beyond the side of the view and the next is behind the camera, which stands at z
    // -10. Neither may add triangles, so the total is that of two balls, not four.
    Place("{at: [9, 0, 0], MeshRenderer: {model: Models/Ball}}");
    Place("{at: [0, 0, -20], MeshRenderer: {model: Models/Ball}}");
    Shoot();
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, one.drawCalls);
    EXPECT_EQ(Rendering::LastStatistics().triangles, 2 * one.triangles);
    EXPECT_TRUE(Looks(At({1, 0, 0}), kGreen));
}

TEST_F(RenderingTest, WhatComesAndGoesUndrawnWaitsOnceForThePicture) {
    int paints = 0;
    SceneObject& sketch = SceneObject::Make("Sketch");
    sketch.Add<Sketch>([&](Sketch& made) { made.paint = [&](Painter&) { ++paints; }; });
    const size_t heldBefore = HeapInUse();
    for (int time = 0; time < 100'000; ++time) {
        sketch.SetActive(false);
        sketch.SetActive(true);
    }
    // The allowance is 65,536 bytes for 100,000 rounds, so even a single byte kept in each round
    // would exceed it.
    EXPECT_LT(HeapInUse(), heldBefore + (64 << 10)) << "each return waits in the list again";
    Shoot();
    // A sketch entered in the list more than once would be painted more than once.
    EXPECT_EQ(paints, 1);
}

TEST_F(RenderingTest, SeeThroughThingsGoByGroupThenOrderThenDistance) {
    SceneObject& group = Place(R"(
SortingGroup: {}
children:
  - {at: [0, 0, 2], SpriteRenderer: {color: FF0000, sortingOrder: 9}}
  - {at: [0, 0, 1], SpriteRenderer: {color: 00FF00}})");
    Place("{at: [0, 0, -1], SpriteRenderer: {color: 0000FF/0.5}}");
    Shoot();
    // The group goes first, as both have order 0 and it is farther off than the blue. Order 9
    // counts only within the group, where it puts red over the nearer green; half blue over red
    // then gives 0.5, 0, 0.5.
    EXPECT_TRUE(Looks(At({0, 0, 0}), {0.5f, 0, 0.5f}));
    // Now the whole group comes after the blue, despite the distance, and its opaque red covers
    // everything.
    group.Get<SortingGroup>().sortingOrder = 1;
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0, 0}), kRed));
}

TEST_F(RenderingTest, AnIconIsDrawnOnceOnAClearGroundAndLeavesTheSceneAlone) {
    WriteResource("Icons/Pawn.yaml", R"(
turn: [0, 0]
show: Hat
icon:
  MeshRenderer: {model: {sphere: 0.5, color: FF0000, glow: 1, gloss: 0}}
  children: [{name: Hat, active: false, at: [0, 1, 0], MeshRenderer: {model: {sphere: 0.5, color: 00FF00, glow: 1, gloss: 0}}}])");
    // The ball and the hat above it are 2 metres high together, so at size 2 the icon keeps their
    // scale and is centred: the hat sits at y 0.5 and the ball at -0.5. At x 0.8 the icon is clear
    // and the backdrop shows through.
    Place("SpriteRenderer: {sprite: Icons/Pawn, size: 2}");
    camera.backgroundColor = kBlue;
    const size_t roots = Scene::Roots().size();
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.5f, 0}), kGreen));
    EXPECT_TRUE(Looks(At({0, -0.5f, 0}), kRed));
    EXPECT_TRUE(Looks(At({0.8f, 0, 0}), kBlue));
    EXPECT_EQ(Scene::Roots().size(), roots);
    Shoot();
    // The backdrop and the sprite; the icon's own models are not drawn a second time.
    EXPECT_EQ(Rendering::LastStatistics().drawCalls, 2);
}

TEST_F(RenderingTest, IconsWaitWhileThereIsNoTimeForThemAndAPictureTakenHasThemAll) {
    Shoot();  // For the driver.
    std::vector<AssetRef<Sprite>> icons;
    for (const float x : {-1, 0, 1}) {
        const std::string name = fmt::format("Icons/At{}", x + 1);
        WriteResource(name + ".yaml", "icon: {MeshRenderer: {model: {sphere: 0.5, color: FF0000, glow: 1, gloss: 0}}}");
        Place(fmt::format("{{at: [{}, 0, 0], SpriteRenderer: {{sprite: {}, size: 0.9}}}}", x, name));
        icons.push_back(Sprite::Load(name));
    }
    // With no time allowed, Upload answers 0, meaning that there is no texture to show yet.
    Icon::AllowTime(std::chrono::nanoseconds::zero());
    EXPECT_EQ(icons[0]->texture->Upload(), 0u);
    // Any time above zero lets one icon through. Drawing it uses up the nanosecond, so the second
    // still has to wait.
    Icon::AllowTime(std::chrono::nanoseconds(1));
    EXPECT_NE(icons[0]->texture->Upload(), 0u) << "the first is drawn however little time there is";
    EXPECT_EQ(icons[1]->texture->Upload(), 0u);

    camera.backgroundColor = kBlue;
    // A captured picture does not keep to the time allowed: the icons left waiting above have to
    // be in it.
    Shoot();
    for (const float x : {-1, 0, 1}) EXPECT_TRUE(Looks(At({x, 0, 0}), kRed)) << x;
}

TEST_F(RenderingTest, WhatShowsATextureThatNamesNothingYetLeavesItsPlaceEmpty) {
    class Waiting final : public Texture {
    public:
        Waiting() { size_ = {64, 64}; }
        // 0 is never the name of a generated texture in OpenGL, so it can stand for a texture that
        // is not there yet.
        unsigned Upload(int) override { return 0; }
    } waiting;
    AddSketch(1, [&](Painter& painter) { painter.DrawRect(&waiting, {{0, 0}, {120, 160}}, kWhite); });
    camera.backgroundColor = kBlue;
    Shoot();
    EXPECT_TRUE(Looks(picture.At(60, 80), kBlue));
}

TEST_F(RenderingTest, PicturesStayUprightThroughPngsAndRenderTargets) {
    // The first pixel is the top row, so the flag is red above green.
    WriteResource("Flag.png", Picture{{1, 2}, {{255, 0, 0, 255}, {0, 255, 0, 255}}}.EncodePng());
    Place("{at: [100, 0, 0], SpriteRenderer: {sprite: Flag, size: 2}}");
    Camera& second = Place("{at: [100, 0, -5], Camera: {orthographic: true, orthographicSize: 1}}").Get<Camera>();
    second.target = std::make_shared<RenderTexture>(glm::ivec2(32));
    SpriteRenderer& monitor = Place("SpriteRenderer: {size: 2}").Get<SpriteRenderer>();
    monitor.sprite = std::make_shared<Sprite>();
    // The sprite shares the second camera's target, so the flag, out of the main camera's sight at
    // x 100, reaches the picture only by way of that target.
    monitor.sprite->texture = second.target;
    Shoot();
    EXPECT_TRUE(Looks(At({0, 0.8f, 0}), kRed));
    EXPECT_TRUE(Looks(At({0, -0.8f, 0}), kGreen));
    EXPECT_TRUE(Looks(At({0, 1.5f, 0}), kBlack));
}

TEST_F(RenderingTest, ArtDrawnSmallKeepsItsLookAndGainsItsDetailWhenDrawnLarger) {
    // Columns of red and blue a pixel wide on the left; green above white on the right.
    Picture art{{64, 64}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            art.pixels.push_back(x >= 32 ? (y < 32 ? glm::u8vec4(0, 255, 0, 255) : glm::u8vec4(255))
                                 : x % 2 ? glm::u8vec4(0, 0, 255, 255)
                                         : glm::u8vec4(255, 0, 0, 255));
    WriteResource("Small.png", art.EncodePng());
    WriteResource("Large.png", art.EncodePng());
    const auto small = Resources::Load<Texture>("Small"), large = Resources::Load<Texture>("Large");
    float side = 32;
    AddSketch(1, [&](Painter& painter) {
        // In the first picture this art is asked for at half size only, while the large copy is
        // drawn at half and at full size. The two halves have to match whatever detail each
        // texture holds.
        painter.DrawRect(small.get(), {{0, 0}, {side, side}}, kWhite);
        painter.DrawRect(large.get(), {{0, 40}, {32, 72}}, kWhite);
        painter.DrawRect(large.get(), {{0, 80}, {64, 144}}, kWhite);
    });
    Shoot();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_TRUE(Looks(picture.At(x, 159 - y), picture.At(x, 159 - 40 - y))) << x << ", " << y;
    // Each pixel covers one red and one blue column, so they average to purple. At 24, 24 the art
    // is sampled in its upper right quarter, which is green.
    EXPECT_TRUE(Looks(picture.At(8, 159 - 8), Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(Looks(picture.At(24, 159 - 24), kGreen));

    side = 64;
    Shoot();
    // At 64 pixels a texel fills one pixel, so even columns are red and odd ones blue. Row 10 from
    // the bottom is read because the large copy covers the small one from 40 upwards.
    EXPECT_TRUE(Looks(picture.At(10, 159 - 10), kRed));
    EXPECT_TRUE(Looks(picture.At(11, 159 - 10), kBlue));
    EXPECT_TRUE(Looks(picture.At(50, 159 - 10), kWhite));
}

TEST_F(RenderingTest, ArtOneTexelHighKeepsItsLookDownToItsSmallestLevel) {
    // Columns of red and blue a texel wide, in one row: from its second level on, each level is purple.
    Picture art{{32, 1}};
    for (int x = 0; x < 32; ++x)
        art.pixels.push_back(x % 2 ? glm::u8vec4(0, 0, 255, 255) : glm::u8vec4(255, 0, 0, 255));
    WriteResource("Row.png", art.EncodePng());
    const auto row = Resources::Load<Texture>("Row");
    AddSketch(1, [&](Painter& painter) {
        // Sixteen pixels for 32 columns call for the level halved once, and the two pixels below
        // for the one halved four times. The height cannot shrink with the width, as it is a
        // single texel from the start.
        painter.DrawRect(row.get(), {{0, 0}, {16, 16}}, kWhite);
        painter.DrawRect(row.get(), {{20, 0}, {22, 2}}, kWhite);
    });
    Shoot();
    EXPECT_TRUE(Looks(picture.At(8, 159 - 8), Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(Looks(picture.At(21, 159 - 1), Color(0.5f, 0, 0.5f)));
}

TEST_F(RenderingTest, TheDriverLetsGoOfItsCompilerAndMakesItAgainForTheNextShader) {
    Place("{at: [-1, 0, 0], MeshRenderer: {model: {sphere: 0.4, color: FF0000, glow: 1, gloss: 0}}}");
    Shoot();
    const size_t held = HeapInUse();
    glReleaseShaderCompiler();
    // Releasing the compiler by hand has to free less than a megabyte, which shows that the engine
    // had already let it go after the picture.
    EXPECT_LT(held, HeapInUse() + (1 << 20)) << "it was kept after the picture";
    Place("{at: [1, 0, 0], MeshRenderer: {model: {box: 0.8, color: 0000FF, glow: 1, gloss: 0}}}");  // Flat: a new one.
    Shoot();
    EXPECT_TRUE(Looks(At({-1, 0, 0}), kRed));
    EXPECT_TRUE(Looks(At({1, 0, 0}), kBlue));
}

TEST_F(RenderingTest, ArtLongUndrawnLeavesTheDriverAndComesBackWhole) {
    WriteResource("Field.png",
                  Picture{{1024, 1024}, std::vector(1024 * 1024, glm::u8vec4(0, 255, 0, 255))}.EncodePng());
    const auto field = Resources::Load<Texture>("Field");
    bool shows = true;
    AddSketch(1, [&](Painter& painter) {
        // A tenth of 1024 is about 102 texels over 120 columns, so the art is needed at its full
        // size. The lambda reads shows by reference, so changing it takes effect at the next
        // painting.
        if (shows) painter.DrawRect(field.get(), {{0, 0}, {120, 160}}, kWhite, {{0, 0}, {0.1f, 0.1f}});
    });
    Shoot();
    const size_t held = HeapInUse();
    shows = false;
    RunFrames(30);
    Shoot();
    // Less than one megabyte may have gone after 30 frames; 60 more have to be enough for the art
    // to be dropped.
    EXPECT_GT(HeapInUse() + (1 << 20), held) << "a screen left for a moment keeps its art";
    RunFrames(60);
    Shoot();
    // The full size alone is 1024 * 1024 * 4 bytes, exactly 4 megabytes. More than that has to be
    // freed, so the smaller levels must go as well.
    EXPECT_LT(HeapInUse() + (4 << 20), held) << "four megabytes of it at its full size";
    shows = true;
    Shoot();
    EXPECT_TRUE(Looks(picture.At(60, 80), kGreen));
}

TEST_F(RenderingTest, LevelsOfDetailThatComeOutAlikeShareOneMesh) {
    constexpr auto kPicture = Model::Purpose::Picture;
    Model box, ball;
    box.ReadData(Data::Parse("{box: 1}", "box"));
    ball.ReadData(Data::Parse("{sphere: 1}", "ball"));
    // From some level on, a rounded box has nothing left to lose but its roundings.
    EXPECT_EQ(&box.GetMesh(6, kPicture), &box.GetMesh(8, kPicture));
    // Addresses are compared, not contents: levels 6 and 8 have to be one and the same mesh, while
    // 9 is coarser again. Higher numbers mean less detail.
    EXPECT_NE(&box.GetMesh(6, kPicture), &box.GetMesh(9, kPicture));
    EXPECT_GT(ball.GetMesh(0, kPicture).TriangleCount(), ball.GetMesh(8, kPicture).TriangleCount());
}

TEST_F(RenderingTest, AModelLongSeenSmallIsWholeWhenItGrowsAgain) {
    SceneObject& ball = Place("MeshRenderer: {model: {sphere: 0.8, color: FF0000, glow: 1, gloss: 0}}");
    Shoot();
    // The radius shrinks to 0.04 metres, under 2 pixels, so that only a coarse level is asked for.
    ball.SetLocalScale(Vec3(0.05f));
    RunFrames(700);
    Shoot();  // The fine level has gone unasked for long enough to give way.
    ball.SetLocalScale(Vec3(1));
    Shoot();
    // Points at 0.7 are close to the rim at 0.8, where a mesh left too coarse could fall short;
    // 0.9 has to be outside it.
    for (const Vec3 point : {Vec3(0), Vec3(0.7f, 0, 0), Vec3(0, -0.7f, 0)}) EXPECT_TRUE(Looks(At(point), kRed));
    EXPECT_TRUE(Looks(At({0, 0.9f, 0}), kBlack));
}

TEST_F(RenderingTest, ScreenAndWorldPointsAgreeWithThePicture) {
    camera.orthographic = false;
    // Turned about two axes and off to the side, so that a swapped axis or a wrong sign would move
    // the point away from the ball.
    camera.Owner().SetPose({3, 4, -6}, FromEuler({25, -20, 0}));
    const Vec3 point(1.5f, 0.5f, 1);
    Place("MeshRenderer: {model: {sphere: 0.25, color: FF0000, glow: 1, gloss: 0}}").SetPosition(point);
    Shoot();
    EXPECT_TRUE(Looks(At(point), kRed));
    // The viewport point has to carry its depth, or the way back could not find the one world
    // point along the ray.
    EXPECT_LT(glm::distance(camera.ViewportToWorld(camera.WorldToViewport(point)), point), 1e-3f);
}

TEST_F(RenderingTest, ABrokenModelNamesItsLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"{sphere: 1, colour: sun}", "'colour' has no meaning here"},
        {"{sphere: 1, color: skin}", "'skin' is not a colour"},
        {"{sphere: 1, box: 1}", "expected one shape"},
        {"{box: [1, 0, 1]}", "sizes must be above 0"},
        {"{sphere: 1, paint: {stripes: 0, color: ink}}", "a width must be above 0"},
        {"{use: Models/Broken}", "cannot use itself"},
    };
    for (const auto& [shape, problem] : faults) {
        // The shape goes on the second line, which is the line the error has to name. Its braces
        // are safe from fmt because it is passed as an argument.
        WriteResource("Models/Broken.yaml", fmt::format("shapes:\n  - {}", shape));
        Log::Guarded([&] { Place("MeshRenderer: {model: Models/Broken}"); });
        // Taking the errors in each round makes the first one belong to this fault; at throws if
        // nothing was reported.
        const std::string error = TakeErrors().at(0);
        EXPECT_TRUE(error.starts_with("Models/Broken.yaml:2") && error.find(problem) != std::string::npos) << error;
    }
}

}  // namespace
