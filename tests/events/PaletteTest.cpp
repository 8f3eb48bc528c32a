/*
 * Follows colour from a selection to what is painted, at two levels: palettes chosen by race
 * number and event, and variants chosen by a category's index. The palette tests read the shared
 * track material back, so they check the paint itself and not just the selection. The variant test
 * works on live labels, changing indices before and after they are placed, toggled and destroyed.
 */
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "events/ThemedEventManager.h"
#include "events/palettes/ColorVariantManager.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"
#include "support/Game.h"

namespace {

using Palette = EnvironmentColorPaletteScriptable;
using PaletteTest = GameTest;
using ColorVariantTest = EngineTest;

constexpr MaterialIndex kFloor{2};

Color FloorColour() { return Resources::Load<Material>("Materials/Track")->GetColor("_Color1"); }

TEST_F(PaletteTest, TheRaceNumberPicksAmongAnEventsPalettesUntilItEnds) {
    StartAtHome({{"RaceNumber", 4}});
    ColourManager& colours = *ManagersMaster::ColourManager();
    EXPECT_EQ(colours.GetCurrentPalette().paletteName, "EasterMeadow");

    // Level 5 is looked up while race 4 is current, so the floor has to keep the colour of race 4.
    EXPECT_EQ(colours.GetLevelPalette(5)->paletteName, "EasterChocolate");
    EXPECT_EQ(FloorColour(), colours.GetCurrentPalette().At(kFloor)) << "Asking must not repaint";

    PassMinutes(15 * 24 * 60);
    ASSERT_TRUE(ThemedEventManager::ScheduleEndActiveEvent(ThemedEventTypes::Easter2020, false));
    // The end is only scheduled above, so frames must run until no event is active before the
    // floor is read.
    ASSERT_TRUE(RunUntil([] { return !ThemedEventManager::IsAnEventCurrentlyActive(); }));
    EXPECT_EQ(FloorColour(), colours.palettesNew.at(4)->At(kFloor));

    // A number beyond the list wraps round: one more than the count lands on index 1.
    colours.SelectPalette(colours.NumPalettes() + 1);
    EXPECT_EQ(FloorColour(), colours.palettesNew.at(1)->At(kFloor));
}

// Materials take entries by number, so a line out of place would paint the sky on the floor.
TEST_F(PaletteTest, EveryPaletteListsItsEntriesInTheSameOrder) {
    LaunchWith();
    for (const std::string& path : Resources::List("Palettes")) {
        std::vector<std::string> names;
        for (const auto& entry : Resources::Load<Palette>(path)->palettes) names.push_back(entry.colorName);
        EXPECT_EQ(names, ManagersMaster::ColourManager()->paletteEntryNames) << path;
    }
}

TEST_F(ColorVariantTest, FollowsItsOwnCategoryForAsLongAsItLives) {
    using enum ColorVariantCategories;
    const std::string label = "{Text: {}, TextColorVariant: {variants: [{myColor: black}, {myColor: FF0000}]}}";
    SceneObject& first = Place(label);
    // The label names no category, and moving the rarity index leaves it black. The gem index is
    // the one that repaints it.
    ColorVariantManager::SetColorIndex(RarityColorTypes, 1);
    EXPECT_EQ(first.Get<Text>().color, kBlack);

    ColorVariantManager::SetColorIndex(GemColorTypes, 1);
    // Placed after the index moved, so it has to read the current index for itself when it starts.
    const Text& second = Place(label).Get<Text>();
    EXPECT_EQ(first.Get<Text>().color, Color::Hex(0xFF0000));
    EXPECT_EQ(second.color, Color::Hex(0xFF0000));

    first.SetActive(false);
    first.SetActive(true);
    first.DestroyNow();
    // One with nothing to colour is passed over.
    EXPECT_NO_THROW(Place("{TextColorVariant: {variants: [{myColor: black}, {myColor: FF0000}]}}"));
    // The first label is destroyed by now, so this change has to reach the second without touching
    // the first.
    ColorVariantManager::SetColorIndex(GemColorTypes, 0);
    EXPECT_EQ(second.color, kBlack);
}

}  // namespace
