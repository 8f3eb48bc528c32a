/*
 * Checks the beans' models, icons, animations and sliced halves by placing the real assets in a
 * scene and measuring what shows. The catalogue drives the costume, dance and icon tests, so a new
 * entry there is tested without a change here. BoundsOfShown measures in world space, while
 * RaceMesh picks the mesh detail that the race would draw.
 */
#include "engine/animation/Animator.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Framing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Resources.h"
#include "progression/catalogue/CostumeSettings.h"
#include "race/bean/CharacterArt.h"
#include "race/bean/CharacterCostumes.h"
#include "race/bean/CharacterSlice.h"
#include "support/Launch.h"

namespace {

/// About a pixel, where the race camera sees the player.
constexpr float kRacePixel = 0.01f;

struct BeanArtTest : EngineTest {
    const AssetRef<CostumeSettings> catalogue = Resources::Load<CostumeSettings>(CostumeSettings::kPath);

    // Keeps what follows the first underscore, so "bean_mubb" places Beans/CHAR_mubb.
    SceneObject& PlaceBean(std::string_view id) {
        return Place(fmt::format("from: Beans/CHAR_{}", id.substr(id.find('_') + 1)));
    }

    static Mesh& RaceMesh(const MeshRenderer& renderer) {
        return renderer.GetModel()->GetMesh(Model::DetailFor(kRacePixel), Model::Purpose::Picture);
    }

    static Bounds BoundsOfShown(SceneObject& object) {
        Bounds bounds;
        for (const MeshRenderer* renderer : ShownModels(object))
            for (const Vec3 point : renderer->WorldPoints()) bounds.Add(point);
        return bounds;
    }
};

TEST_F(BeanArtTest, EveryCostumeGoesOnItsBeanWithinTheBudget) {
    // Shared by all the beans, so an outfit model used twice is caught even when the two costumes
    // belong to different beans.
    std::set<const Model*> outfits;
    for (const Bean& bean : catalogue->beans) {
        SceneObject& art = PlaceBean(bean.id);
        for (const Costume& costume : catalogue->costumes) {
            if (costume.beanId != bean.id) continue;
            SCOPED_TRACE(costume.id);
            art.Get<CharacterCostumes>().EquipCostume(costume.id);
            const std::vector<MeshRenderer*> shown = ShownModels(art);
            // This must stop the test on failure, since the lines below index both entries: the
            // body first, then the outfit.
            ASSERT_EQ(shown.size(), 2u) << "A body and one outfit";
            EXPECT_TRUE(outfits.insert(shown[1]->GetModel().get()).second) << "It has no model of its own";
            // With the outfit's limit below, a dressed bean has at most 6300 triangles at race
            // detail.
            EXPECT_LE(RaceMesh(*shown[0]).TriangleCount(), 4000);
            EXPECT_LE(RaceMesh(*shown[1]).TriangleCount(), 2300);
        }
    }
    // A costume whose beanId matches no bean is skipped by the loops above, and shows up here as a
    // missing outfit.
    EXPECT_EQ(outfits.size(), catalogue->costumes.size());
}

TEST_F(BeanArtTest, EveryCostumeAndDanceHasAnIconOfItsOwnAndEveryBeanHasTwo) {
    // With no backdrop, pixels that the card leaves uncovered keep an alpha of 0, which the count
    // below relies on.
    Camera& camera =
        Place("{at: [0, 0, -5], Camera: {orthographic: true, backdrop: Nothing, orthographicSize: 1}}").Get<Camera>();
    SpriteRenderer& card = Place("SpriteRenderer: {size: 2}").Get<SpriteRenderer>();
    std::set<std::string> pictures;
    const auto expectOwnPicture = [&](const Cosmetic& item, const AssetRef<Sprite>& icon) {
        SCOPED_TRACE(item.id);
        card.sprite = icon;
        ASSERT_TRUE(icon);
        const Picture picture = Rendering::Capture(camera, {48, 48});
        // Of 48 x 48 = 2304 pixels, more than 250 must be drawn, about a ninth, so an almost empty
        // icon fails.
        EXPECT_GT(std::ranges::count_if(picture.pixels, [](glm::u8vec4 pixel) { return pixel.a > 0; }), 250);
        // Compares encoded bytes, so only pictures that are identical pixel for pixel count as the
        // same.
        EXPECT_TRUE(pictures.insert(picture.EncodePng()).second) << "Another looks the same";
    };
    for (const Costume& costume : catalogue->costumes) expectOwnPicture(costume, costume.icon);
    for (const Dance& dance : catalogue->dances) expectOwnPicture(dance, dance.icon);
    pictures.clear();  // A bean looks like its plain costume.
    // Both icons go into one set, so a bean's two must differ from each other as well as from
    // those of other beans.
    for (const Bean& bean : catalogue->beans)
        for (const AssetRef<Sprite>& icon : {bean.icon, bean.leaderboardIcon}) expectOwnPicture(bean, icon);
}

TEST_F(BeanArtTest, EveryDanceAndMenuClipStartsAndKeepsTheBeanOutOfTheFloor) {
    SceneObject& art = PlaceBean("bean_grindle");
    Animator& animator = art.Get<Animator>();
    std::vector<std::string> triggers{"Menu_Enter", "Celebrate", "Crush_Anticipation"};
    for (const Dance& dance : catalogue->dances) triggers.push_back(dance.animTrigger);

    for (const std::string& trigger : triggers) {
        SCOPED_TRACE(trigger);
        animator.SetTrigger(trigger);
        RunSeconds(0.2f);
        // Each trigger must share its name with the state that it starts.
        EXPECT_EQ(animator.StateName(), trigger);
        // Starting from 0 means that a clip which stays above the floor passes, and only dips
        // below it count.
        float lowest = 0;
        // Samples every 0.11 s, from 0.2 s to about 2.7 s after the trigger, to catch a dip in the
        // middle of a clip.
        for (int moment = 0; moment < 24; ++moment) {
            lowest = std::min(lowest, BoundsOfShown(art).min.y);
            RunSeconds(0.11f);
        }
        EXPECT_GT(lowest, -0.07f);
    }
}

TEST_F(BeanArtTest, AnIdleBeanFidgetsNowAndThenAndBreaksOffToRun) {
    Animator& animator = PlaceBean("bean_grindle").Get<Animator>();
    std::set<std::string> fidgets;
    // Allows 30 s in all, looking every half second, and stops early once two different states
    // have been seen.
    for (int moment = 0; moment < 60 && fidgets.size() < 2; ++moment) {
        RunSeconds(0.5f);
        if (!animator.IsInState("Idle")) fidgets.insert(animator.StateName());
    }
    EXPECT_EQ(fidgets, (std::set<std::string>{"Stretch", "Wave"}));

    // Waits for a fidget to be playing, so that the run has to interrupt it rather than start from
    // Idle.
    ASSERT_TRUE(RunUntil([&] { return !animator.IsInState("Idle"); }, 6));
    animator.SetFloat("Speed", 6);
    RunFrames(2);
    EXPECT_EQ(animator.StateName(), "Run");
}

TEST_F(BeanArtTest, TheHalvesAreThoseOfTheBeanInItsCostumeAndHoldJam) {
    SceneObject& art = PlaceBean("bean_mubb");
    art.Get<CharacterCostumes>().EquipCostume("costume_chef");
    // Measured before the slicing, as the reference for both halves.
    const Bounds whole = BoundsOfShown(art);
    art.Get<CharacterArt>().SliceCharacter();

    for (const Ref<CharacterSlice> slice : art.Get<CharacterArt>().characterSlices) {
        const Bounds half = BoundsOfShown(slice->Owner());
        // Each half must reach the full height, hat included, to within 3 cm.
        EXPECT_NEAR(half.max.y, whole.max.y, 0.03f) << "The hat is cut too";
        // The cut is at x = 0: the right half runs from there to the whole's right edge, and the
        // other from the left edge to there.
        EXPECT_NEAR(half.min.x, slice->isRight ? 0 : whole.min.x, 0.1f);
        EXPECT_NEAR(half.max.x, slice->isRight ? whole.max.x : 0, 0.1f);

        Bounds jam;
        // Finds the jam by its vertex colour, scaled from bytes to 0..1. The tolerance allows for
        // rounding: one step off in all three channels is about 0.007 and passes, while three
        // steps in one channel is about 0.012 and does not.
        for (const Mesh::Vertex& vertex : RaceMesh(*slice->pieces[0]).Vertices())
            if (glm::distance(Vec3(vertex.color) / 255.0f, {slice->jam.r, slice->jam.g, slice->jam.b}) < 0.01f)
                jam.Add(vertex.position);
        // The cut faces along x, so the jam has to spread in y and z to fill it. These sizes are
        // in the mesh's own space, unlike the bounds above.
        EXPECT_GT(jam.max.y - jam.min.y, 0.6f);
        EXPECT_GT(jam.max.z - jam.min.z, 0.4f);
    }
}

}  // namespace
