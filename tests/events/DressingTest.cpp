/*
 * Tests how HandleDisplayedAssetsForThemedEvent dresses a scene while a themed event runs: copies
 * of the event's templates become children of the spot, and the ordinary objects listed for that
 * event are hidden until it is over. The first test builds a small scene and sets the templates
 * itself, and the second places the real scenes. Both start with Easter running, end it through
 * EndEaster, and let a frame pass before they look again.
 */
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "events/ThemedEventManager.h"
#include "events/dressing/HandleDisplayedAssetsForThemedEvent.h"
#include "support/SavedGame.h"
#include "ui/panels/UIManager.h"

namespace {

using enum ThemedEventTypes;
using Dressing = HandleDisplayedAssetsForThemedEvent;

struct DressingTest : SavedGameTest {
    /// Two ordinary objects, the first for Easter to replace, and a podium spot that lists objects for St Patrick's
    /// and Easter, or for St Patrick's alone.
    SceneObject& PlaceSpot(bool listsEaster = true) {
        // The lists are matched to events by position, St Patrick's first and Easter second. The
        // short form simply stops before Easter's entry.
        const std::string lists = listsEaster ? "[{objs: [StPats]}, {objs: [Plain, Gone]}]" : "[{objs: [StPats]}]";
        return Place("{children: [{name: Plain}, {name: StPats, active: false}, {name: Gone}, "
                     "{name: Spot, at: [1, 2, 3], turn: [0, 90, 0], HandleDisplayedAssetsForThemedEvent: "
                     "{objectSelectionType: Podiums, objectsToDisablePerEvent: " +
                     lists + "}}]}");
    }

    // The spot is placed without children, so whatever hangs beneath it was put there by the
    // dressing.
    static std::vector<SceneObject*> Copies(const SceneObject& set) {
        const std::span children = set.FindChild("Spot")->Children();
        return {children.begin(), children.end()};
    }

    static void EndEaster() {
        // Leaves the main menu as the only open screen before the end of the event is asked for. A
        // failed assertion below leaves this helper but not the test that called it.
        for (const PanelID open : UIManager::PanelManager()->GetAllOpenPanels())
            UIManager::PanelManager()->DisableScreenInstant(open);
        UIManager::PanelManager()->EnableScreen(PanelID::MainMenu);
        ASSERT_TRUE(ThemedEventManager::ScheduleEndActiveEvent(Easter2020, false));
    }
};

TEST_F(DressingTest, PlacesTheRunningEventsTemplatesOnceAndTakesThemAwayWhenItEnds) {
    LaunchWith();
    ASSERT_TRUE(ThemedEventManager::IsEventActive(Easter2020));
    auto& podiums = ThemedEventManager::settings->eventPodiumArtTemplates;
    // The list is indexed by event, so it must reach as far as every event before Easter's entry
    // is written.
    podiums.resize(kThemedEvents.size());
    // The gap in the middle shows that an absent template neither stops the ones after it nor
    // leaves an empty copy.
    podiums[static_cast<size_t>(Easter2020)] = {Resources::Load<Template>("Course/Parts/Guard"), nullptr,
                                                Resources::Load<Template>("Course/Parts/Guard")};

    SceneObject& set = PlaceSpot();
    SceneObject& spot = *set.FindChild("Spot");
    ASSERT_EQ(Copies(set).size(), 2) << "The absent template is skipped";
    for (const SceneObject* copy : Copies(set)) {
        EXPECT_NEAR(glm::distance(copy->Position(), spot.Position()), 0, 1e-4f);
        // The dot product of two unit quaternions is 1 when they are the same rotation.
        EXPECT_NEAR(glm::dot(copy->Rotation(), spot.Rotation()), 1, 1e-4f);
    }
    EXPECT_FALSE(set.FindChild("Plain")->IsActiveSelf());
    EXPECT_FALSE(set.FindChild("StPats")->IsActiveSelf()) << "St Patrick's is not running";
    // Gone is on Easter's list, so each activation and the end of the event below must cope with a
    // listed object that no longer exists.
    set.FindChild("Gone")->DestroyNow();

    // The first round must not place the copies again. Then Plain is shown by hand, and the second
    // round must hide it once more.
    spot.SetActive(false);
    spot.SetActive(true);
    set.FindChild("Plain")->SetActive(true);
    spot.SetActive(false);
    spot.SetActive(true);
    EXPECT_EQ(Copies(set).size(), 2);
    EXPECT_FALSE(set.FindChild("Plain")->IsActiveSelf()) << "Hidden again at every activation";

    SceneObject& shortList = PlaceSpot(false);
    // The copies do not depend on the list, so they are placed even where it has nothing to hide.
    EXPECT_EQ(Copies(shortList).size(), 2);
    EXPECT_TRUE(shortList.FindChild("Plain")->IsActiveSelf()) << "Easter lies beyond its list";

    EndEaster();
    RunFrames(1);
    EXPECT_TRUE(Copies(set).empty());
    EXPECT_TRUE(set.FindChild("Plain")->IsActiveSelf());
    EXPECT_TRUE(Copies(shortList).empty());

    SceneObject& late = PlaceSpot();
    // Hidden by hand although no event runs, so that finding it shown below proves that the
    // dressing itself brings it back.
    late.FindChild("Plain")->SetActive(false);
    late.FindChild("Spot")->SetActive(false);
    late.FindChild("Spot")->SetActive(true);
    EXPECT_TRUE(Copies(late).empty()) << "Nothing is placed for an event that has ended";
    EXPECT_TRUE(late.FindChild("Plain")->IsActiveSelf());
}

// Where each kind of dressing stands in the real scenes, and the ordinary object that Easter replaces. St Patrick's
// replaces only the finish's confetti, whose bursts can fly together.
struct Spot {
    std::string_view scene, dressing, ordinary;
    bool stPatricksReplaces = false;
};
constexpr Spot kSpots[] = {
    {"Course/Stage", "StartDressing", "Start"},
    {"Course/Finish", "Line/Dressing", "Line/Gantry"},
    {"Course/Finish", "Line/EventConfetti", "Line/Confetti/LeftConfetti", true},
    {"UI/Race/Podium", "Dressing", "Stand"},
};

TEST_F(DressingTest, TheScenesWearTheRunningEventsDressingAndTheirOwnWithoutOne) {
    LaunchWith();
    std::vector<SceneObject*> scenes;
    for (const Spot& spot : kSpots) {
        scenes.push_back(&Resources::Load<Template>(spot.scene)->Place());
        scenes.back()->FindChild(spot.dressing)->SetActive(true);  // The finish's effect waits for a winner.
    }
    std::vector<Ref<Dressing>> menu;
    // The menu's dressing comes with the launch and is not placed here, so it is looked up by its
    // kind among all that are in the scene.
    for (const Ref<Dressing> dressing : Scene::FindAll<Dressing>())
        if (dressing->objectSelectionType == Dressing::ObjectSelectionType::MenuArt) menu.push_back(dressing);
    ASSERT_EQ(menu.size(), 1);

    // Each running event adds one copy to each spot. An ordinary object is hidden while at least
    // one running event replaces it.
    const auto expectDressed = [&](size_t copies, bool easter, bool stPatricks) {
        for (size_t i = 0; i < std::size(kSpots); ++i) {
            // With St Patrick's alone this is true for LeftConfetti and false for Start, Gantry
            // and Stand.
            const bool replaced = easter || (stPatricks && kSpots[i].stPatricksReplaces);
            EXPECT_EQ(scenes[i]->FindChild(kSpots[i].dressing)->Children().size(), copies) << kSpots[i].dressing;
            EXPECT_EQ(scenes[i]->FindChild(kSpots[i].ordinary)->IsActiveSelf(), !replaced) << kSpots[i].ordinary;
        }
        EXPECT_EQ(menu[0]->Owner().Children().size(), copies);
    };
    expectDressed(1, true, false);

    // St Patrick's only adds to the scenes, so that it can run beside Easter.
    ASSERT_TRUE(ThemedEventManager::ScheduleStartNewEvent(StPatricksDay2020, true));
    expectDressed(2, true, true);

    EndEaster();
    RunFrames(1);
    // Easter takes its own copy away and leaves the other. Three ordinary objects return, but
    // LeftConfetti stays hidden, since St Patrick's replaces it as well.
    expectDressed(1, false, true);

    ASSERT_TRUE(ThemedEventManager::ScheduleEndActiveEvent(StPatricksDay2020, false));
    RunFrames(1);
    expectDressed(0, false, false);
}

}  // namespace
