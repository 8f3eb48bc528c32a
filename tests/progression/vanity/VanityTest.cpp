/*
 * Checks the wardrobe and the store beside it by playing through their screens. Tests start at
 * home with a chosen number of coins, pick items by id, and then compare three things: what is
 * owned and paid for, what the list and its badges show, and what the preview bean or the racing
 * bean wears. The later tests follow which panel is open as the wardrobe and the store hand over
 * to each other.
 */
#include "engine/canvas/ScrollView.h"
#include "foundation/ManagersMaster.h"
#include "player/Screens.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/vanity/UI_Store.h"
#include "progression/vanity/UI_Vanity.h"
#include "progression/vanity/VanityElement.h"
#include "race/racers/Player.h"
#include "support/Game.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/Bean3DUI.h"
#include "ui/screens/MenuManager.h"

namespace {

using namespace InventoryManager;

struct VanityTest : GameTest {
    void StartWith(int coins) { StartAtHome({{"RaceNumber", 3}, {"PlayerCurrency_Coins", coins}}); }

    /// Drags the list along until the item is in reach, and taps it.
    void Choose(const std::string& id) {
        // Each drag carries the list half a screen to the left, from 0.8 to 0.3. The finger rests
        // before it lifts, so that it lets go without speed, and the list can settle before the
        // next look. After 12 drags the tap is tried anyway.
        for (int drags = 0; drags < 12 && !CanTap(id); ++drags)
            Play(
                "touch down 0.8 0.88\ntouch move 0.6 0.88\ntouch move 0.3 0.88\nwait 0.3\ntouch up 0.3 0.88\nwait 0.3");
        Tap(playtest, id);
    }

    static int Coins() { return GetActualCurrency(CurrencyTypes::Coins); }
    static bool WearsThePot(SceneObject& bean) { return bean.FindChild("Pot")->IsActiveInHierarchy(); }
    // The bean on show in the menu, which also wears things that are only being tried on.
    static SceneObject& Preview() { return *Bean3DUI::instance->GetBean(0); }
};

TEST_F(VanityTest, ABoughtCostumeIsWornInTheRaceAndOutlastsAKill) {
    // The purchase is made in a child process, so that the launch after it has nothing to go on
    // but what was saved.
    InChildProcess([&] {
        StartWith(2000);
        Play("tap Vanity\ntap Costumes");
        Choose("costume_pot");
        // Pressing again and again for 1.5 seconds must still charge only once: 2000 less one
        // price of 900 leaves 1100.
        Hammer("Buy", 1.5f);
        EXPECT_EQ(Coins(), 1100);
        EXPECT_FALSE(UI_Vanity::instance->GetElementForItem("costume_pot")->lockedHierarchy->IsActiveSelf());
        EXPECT_FALSE(CanTap("Buy"));

        Play("tap Back\ntap Play\nuntil state Gameplay");
        EXPECT_TRUE(WearsThePot(ManagersMaster::Player->Owner()));
    });

    // No preferences are passed here, so coins and costume have to come from the save that the
    // child left.
    StartAtHome();
    EXPECT_EQ(Coins(), 1100);
    EXPECT_TRUE(WearsThePot(Preview()));
}

TEST_F(VanityTest, WhatCannotBeAffordedIsOnlyTriedOn) {
    // One coin short of the pot's price of 900, the closest miss there can be.
    StartWith(899);
    Play("tap Vanity");
    Choose("bean_yoxby");
    EXPECT_EQ(Preview().name, "CHAR_yoxby");
    EXPECT_FALSE(CanTap("Buy"));

    Play("tap Costumes");
    Choose("costume_pot");
    EXPECT_TRUE(WearsThePot(Preview()));
    Play("tap Buy");
    EXPECT_TRUE(IsShown("Not enough coins"));

    // Leaving the wardrobe takes off what was tried on, and the refused purchase has cost nothing.
    Play("home");
    EXPECT_EQ(Coins(), 899);
    EXPECT_FALSE(GetCosmeticData("costume_pot")->isOwned);
    EXPECT_FALSE(WearsThePot(Preview()));
}

TEST_F(VanityTest, ANewItemIsFlaggedUntilItIsSelected) {
    StartWith(0);
    const Ref<UI_Vanity> vanity = UI_Vanity::instance;
    EXPECT_FALSE(vanity->HasNewUncheckedCosmetic());
    // The item is given after the first check, so the flag seen below can come only from this
    // gift.
    AddItem("bean_wopsy");

    Play("tap Vanity");
    const Ref<SceneObject> dot = vanity->tabNotifNewItemDots[0],
                           badge = vanity->GetElementForItem("bean_wopsy")->newBadge;
    EXPECT_TRUE(dot->IsActiveSelf() && badge->IsActiveSelf());
    // Selecting the tab is not enough to clear the flags: both are still up after it opens, and go
    // when the item itself is chosen. That it was seen is also stored.
    Choose("bean_wopsy");
    EXPECT_FALSE(dot->IsActiveSelf() || badge->IsActiveSelf());
    EXPECT_EQ(Stored<int>("CosmeticSeenbean_wopsy"), 1);

    Play("tap Costumes");
    // The costume list follows the chosen bean: with this one selected it has the bean's own plain
    // costume and leaves out the pot.
    EXPECT_TRUE(vanity->GetElementForItem("costume_plain_wopsy") && !vanity->GetElementForItem("costume_pot"));
}

TEST_F(VanityTest, TheFirstPrizeIsShownOnTheBeanOnItsTab) {
    StartAtHome({{"RaceNumber", 1}});
    AddItem("costume_propeller");
    ManagersMaster::MenuManager()->TurnOnMenuElements(0, true);
    ASSERT_TRUE(RunUntil([] { return IsOpen(PanelID::Vanity); }));
    const Ref<UI_Vanity> vanity = UI_Vanity::instance;
    // The tab's index is looked up in tabOrder, which selectedTabs runs parallel to, so reordering
    // the tabs does not break the test.
    const auto costumes = std::ranges::find(vanity->tabOrder, CosmeticType::Costume) - vanity->tabOrder.begin();
    EXPECT_TRUE(vanity->selectedTabs.at(costumes)->IsActiveSelf());
    EXPECT_TRUE(Preview().FindChild("Propeller")->IsActiveInHierarchy());
    EXPECT_FALSE(vanity->HasNewUncheckedCosmetic());
}

TEST_F(VanityTest, TheWardrobeStaysWhenTheStoreWillNotOpen) {
    StartAtHome();
    PanelManager::Instance->EnableScreen(PanelID::Vanity);
    Play("tap ToStore");
    EXPECT_TRUE(IsOpen(PanelID::Vanity) && !IsOpen(PanelID::Store));
}

TEST_F(VanityTest, AStoreThatHandsBackLeavesTheMainMenuShut) {
    StartWith(0);
    // Counts how often the close handler runs. It must serve one closing only: Escape brings the
    // wardrobe back, while the later "Back" from an ordinary visit leads to the main menu and
    // leaves the count at 1.
    int handBacks = 0;
    UI_Store::OpenStoreWithNoChests(UI_Store::StoreEntryType::CameFromEventExtensionFailure);
    UI_Store::onStoreClosed = [&] {
        ++handBacks;
        PanelManager::Instance->EnableScreen(PanelID::Vanity);
    };
    RunSeconds(1);
    EXPECT_FALSE(CanTap("PayCoins"));

    Play("key Escape\nwait 1");
    EXPECT_TRUE(IsOpen(PanelID::Vanity) && !IsOpen(PanelID::MainMenu));

    Play("tap ToStore");
    EXPECT_TRUE(CanTap("PayCoins") && !IsOpen(PanelID::Vanity));
    Play("tap Back");
    EXPECT_TRUE(IsOpen(PanelID::MainMenu));
    EXPECT_EQ(handBacks, 1);
}

TEST_F(VanityTest, EveryItemFitsInEveryLanguage) {
    // A tall, narrow screen leaves the least width for the text.
    device.size = {540, 1260};
    StartWith(0);
    Play("tap Vanity");
    ExpectLegibleInEveryLanguage();
    Play("tap Dances");
    Choose("dance_wiggle");
    ExpectLegibleInEveryLanguage();
    Choose("dance_discopod");
    ExpectLegibleInEveryLanguage();

    GrantAllItems();
    for (const Bean& bean : costumeData->beans) {
        EquipCosmetic(CosmeticType::Bean, bean.id);
        // The costume tab is selected anew after each change of bean, since the costumes listed
        // depend on the bean.
        UI_Vanity::instance->SelectTab(CosmeticType::Costume);
        ExpectLegibleInEveryLanguage();
    }
}

}  // namespace
