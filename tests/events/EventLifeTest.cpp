#include "core/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "events/ThemedEventManager.h"
#include "events/dressing/HandleDisplayedAssetsForThemedEvent.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"
#include "player/Screens.h"
#include "progression/goals/GoalManager.h"
#include "race/GameManager.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using enum ThemedEventTypes;

constexpr double kMinutesInADay = 24 * 60;
const std::set<std::string> kEventPalettes = {"EasterMorning", "EasterMeadow", "EasterChocolate",
                                              "Shamrock",      "PotOfGold",    "Ceilidh"};

// An event seen from the menu and the course: its goal of coins turns the coins into its own, its palettes paint the
// stage, its dressing stands in the menu and on the course, and once it has gone all are the ordinary ones again.
struct EventLifeTest : GameTest {
    /// The models of the coins that are on the course and shown now.
    static std::set<std::string> ShownCoinModels() {
        std::set<std::string> models;
        for (const ::Ref<MeshRenderer>& renderer : Scene::FindAll<MeshRenderer>())
            if (renderer->Owner().IsActiveInHierarchy() && renderer->GetModel() &&
                renderer->GetModel()->resourcePath.starts_with("Models/Course/") &&
                renderer->GetModel()->resourcePath.ends_with("Coin"))
                models.insert(renderer->GetModel()->resourcePath);
        return models;
    }

    /// The spots of the scenes on show that wear an event's dressing.
    static int DressedSpots() {
        int dressed = 0;
        for (const ::Ref<HandleDisplayedAssetsForThemedEvent>& spot :
             Scene::FindAll<HandleDisplayedAssetsForThemedEvent>())
            dressed += spot->Owner().IsActiveInHierarchy() && !spot->Owner().Children().empty();
        return dressed;
    }

    static std::string StagePalette() { return ManagersMaster::ColourManager()->GetCurrentPalette().paletteName; }

    /// The value of the goal that the rotation shows first.
    static float FirstGoalValue(GoalRotations rotation) {
        return GoalManager::GetGoalInstance(GoalManager::GetGoalInSlot(rotation, 0))->value;
    }

    struct Look {
        std::set<std::string> coins;
        std::string palette;
        int dressedInMenu = 0, dressedOnCourse = 0;
    };

    /// Plays one race from the menu, looking at the menu and at the course once the racers are off.
    Look RaceOnce() {
        Look look{.dressedInMenu = DressedSpots()};
        Play("tap Play\nuntil state Gameplay\nwait 1");
        look.coins = ShownCoinModels();
        look.palette = StagePalette();
        look.dressedOnCourse = DressedSpots();
        Play("career 1");
        return look;
    }

    void SetBothEventsRunning() {
        std::string settings =
            ReadWholeFile(ProgramFolder().parent_path() / "Assets/Resources/ThemedEventSettings.yaml").value();
        const std::string off = "StPatricksDay2020:\n    canEventBeActive: false";
        settings.replace(settings.find(off), off.size(), "StPatricksDay2020:\n    canEventBeActive: true");
        WriteResource("ThemedEventSettings.yaml", settings);
    }
};

TEST_F(EventLifeTest, EggsOnTheCourseOutlastARelaunchAndTheOrdinaryCourseReturnsAfterTheEnd) {
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        Play("tap Goals\nwait 1\nhome");  // A goal progresses only once the player has seen it.
        const Look look = RaceOnce();
        EXPECT_THAT(look.coins, ElementsAre("Models/Course/EggCoin"));
        EXPECT_THAT(kEventPalettes, Contains(look.palette));
        EXPECT_GT(look.dressedInMenu, 0);
        EXPECT_GT(look.dressedOnCourse, 0);
        EXPECT_GT(FirstGoalValue(GoalRotations::Easter2020), 0) << "No egg was picked up";
        Stop();
    });
    InChildProcess([&] {
        StartAtHome();
        EXPECT_TRUE(ThemedEventManager::IsEventActive(Easter2020));
        EXPECT_GT(FirstGoalValue(GoalRotations::Easter2020), 0) << "The eggs picked up were lost with the launch";
        EXPECT_GT(DressedSpots(), 0);
        Stop();
    });

    // Easter runs out while the player is away; the next launch offers more time, and the player declines.
    PassMinutes(15 * kMinutesInADay);
    StartAtHome();
    EXPECT_FALSE(ThemedEventManager::IsAnEventCurrentlyActive());
    const Look look = RaceOnce();
    EXPECT_THAT(look.coins, ElementsAre("Models/Course/Coin"));
    EXPECT_THAT(kEventPalettes, Not(Contains(look.palette)));
    EXPECT_EQ(look.dressedInMenu, 0);
    EXPECT_EQ(look.dressedOnCourse, 0);
    EXPECT_FALSE(CanTap("EventTimer"));
}

TEST_F(EventLifeTest, TwoEventsAtOnceGiveWayToTheOrdinaryCourseAndAClockSetBackChangesNothing) {
    SetBothEventsRunning();
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        ASSERT_THAT(ThemedEventManager::CurrentEvents(), ElementsAre(StPatricksDay2020, Easter2020));
        Play("tap Goals\nwait 1\nhome");
        const Look look = RaceOnce();
        EXPECT_THAT(look.coins, ElementsAre(AnyOf("Models/Course/EggCoin", "Models/Course/CloverCoin")));
        EXPECT_THAT(kEventPalettes, Contains(look.palette));
        EXPECT_GT(look.dressedOnCourse, 0);

        // Back a week: both keep their end dates, and nothing is offered or ended.
        const std::optional<DateTime> easterEnd = ThemedEventManager::GetEventEndDate(Easter2020);
        Play("clock -10080\nwait 2");
        EXPECT_EQ(ThemedEventManager::GetEventEndDate(Easter2020), easterEnd);
        EXPECT_THAT(ThemedEventManager::CurrentEvents(), ElementsAre(StPatricksDay2020, Easter2020));
        EXPECT_TRUE(IsOpen(PanelID::MainMenu));
        Play("clock 10080\nwait 2");
        Stop();
    });

    PassMinutes(15 * kMinutesInADay);
    StartAtHome();  // Both offers are declined, one after the other.
    EXPECT_THAT(ThemedEventManager::CurrentEvents(), IsEmpty());
    const Look look = RaceOnce();
    EXPECT_THAT(look.coins, ElementsAre("Models/Course/Coin"));
    EXPECT_THAT(kEventPalettes, Not(Contains(look.palette)));
    EXPECT_EQ(look.dressedInMenu, 0);
    EXPECT_EQ(look.dressedOnCourse, 0);
}

}  // namespace
