/*
 * Checks how prizes are shown and paid: timed, bought and advert chests, the cards that come out
 * of them, the drawer that previews a bundle, and the layout of the store and rewards screens. A
 * prize is added to the balance apart from its showing, so the tests compare the actual currency
 * with the visual one, which catches up as cards appear. RewardsTest wraps the repeated steps of
 * giving a prize, waiting for the buttons and opening a chest. Layout tests change device.size in
 * a running game and measure the rectangles on the screen.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "player/Screens.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/ChestsButton.h"
#include "progression/rewards/RewardCard.h"
#include "progression/rewards/RewardDrawer.h"
#include "progression/rewards/UI_Rewards.h"
#include "progression/vanity/UI_Store.h"
#include "race/bean/CharacterArt.h"
#include "support/Game.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/screens/Bean3DUI.h"

#include <gmock/gmock.h>

namespace {

using namespace InventoryManager;

struct RewardsTest : GameTest {
    void StartWith(int coins) { StartAtHome({{"RaceNumber", 3}, {"PlayerCurrency_Coins", coins}}); }

    static int Coins() { return GetActualCurrency(CurrencyTypes::Coins); }
    static size_t Cards() { return Scene::FindAll<RewardCard>().size(); }
    static auto Chests() { return Bean3DUI::instance->chestParent->Children(); }
    // The height of the bean on the home screen: 1 when it stands, close to 0 under a chest.
    static float BeanSize() { return Bean3DUI::instance->GetBean(0)->LocalScale().y; }

    // Pays the prize at once and returns it for showing. The balance is thus ahead of the cards
    // from the start, and showing the result must not pay it again.
    static RewardResult Prize(BundleVisuals visual, int coins, std::vector<RewardItemEntry> items = {}) {
        const RewardResult prize{visual, nullptr, CurrencyCollection::Create({{CurrencyTypes::Coins, coins}}), items};
        GiveRewardToPlayer(prize, false);
        return prize;
    }

    void AwaitButtons() {
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // and may report more failures.
        ASSERT_TRUE(RunUntil([] { return CanTap("Collect"); }));
    }

    /// Opens the chest on the screen, and tells by how much its cards raised the counter.
    int OpenAndCountCoins() {
        EXPECT_TRUE(RunUntil([] { return CanTap("Open"); }));
        // Reads the counter and not the balance, which may already hold the prize. With 1500 on
        // the counter and a balance of 2300 at the end, the chest gave 800.
        const int before = GetVisualCurrency(CurrencyTypes::Coins);
        Play("tap Open");
        AwaitButtons();
        // Gives the cards time to finish counting, after which counter and balance must agree.
        RunSeconds(4);
        EXPECT_EQ(GetVisualCurrency(CurrencyTypes::Coins), Coins());
        return Coins() - before;
    }

    // Adds up the shards of all costumes, since the one that a chest picks is not known
    // beforehand.
    static int Shards() {
        int shards = 0;
        for (const Costume& costume : costumeData->costumes) shards += costume.amountOwned;
        return shards;
    }
};

TEST_F(RewardsTest, AChestThatWasWaitedForPaysOnceHoweverFastTheTaps) {
    StartWith(0);
    const Ref<ChestsButton> summary = ChestsButton::instance;
    EXPECT_FALSE(summary->notifierContainer->IsActiveSelf());
    EXPECT_EQ(summary->chestImage->sprite, GetCosmeticData("chest_common")->icon);

    Play("clock 21\nwait 0.1");
    EXPECT_TRUE(summary->notifierContainer->IsActiveSelf());
    const int shards = Shards();
    Play("tap Chests");
    // Taps for 8 seconds, through the opening of the chest and past it, so a second payment would
    // have every chance to happen.
    Hammer("OpenChest", 8);
    Hammer("Collect", 1);

    EXPECT_TRUE(IsOpen(PanelID::Store) && !IsOpen(PanelID::Rewards));
    EXPECT_FALSE(CanTap("OpenChest")) << "Its wait has not begun again";
    EXPECT_EQ(Shards(), shards + 1);
    EXPECT_GE(Coins(), 200);
    // One opening pays 200 or more, so two would reach 400.
    EXPECT_LT(Coins(), 400);
}

TEST_F(RewardsTest, TheMenuShowsTheChestThatWillBeReadyFirst) {
    StartWith(0);
    // Opening the common chest starts its wait again, and that is longer than what the rare one
    // has left. The menu therefore changes to the rare chest.
    Play("clock 225\ntap Chests\ntap OpenChest\ntap Open");
    AwaitButtons();
    Play("tap Collect\nhome");

    const ChestsButton& summary = *ChestsButton::instance;
    EXPECT_FALSE(summary.notifierContainer->IsActiveSelf());
    EXPECT_EQ(summary.chestImage->sprite, GetCosmeticData("chest_rare")->icon);
    // Time runs on while the first chest is being opened, so the label may have passed from 15 to
    // 14 minutes.
    EXPECT_THAT(summary.timerText->text, testing::MatchesRegex("1[45]m [0-9]+s"));
}

TEST_F(RewardsTest, AChestIsBoughtAndReopenedUntilTheCoinsRunOut) {
    StartWith(4000);
    Play("tap Chests");
    // The taps go on for a second, but the price of 2500 is taken once, as the balance below
    // shows.
    Hammer("PayCoins", 1);
    const int firstPay = OpenAndCountCoins();
    EXPECT_GE(firstPay, 750);
    EXPECT_NEAR(Coins(), 4000 - 2500 + firstPay, 10) << "Opening a chest is a feat, and pays a coin or so";

    int before = Coins();
    Hammer("Reopen", 1);
    const int secondPay = OpenAndCountCoins();
    EXPECT_GE(secondPay, 750);
    // Reopening costs 2000, less than the 2500 of the store. If both chests pay 800, the balance
    // goes from 4000 to 2300 and then to 1100.
    EXPECT_NEAR(Coins(), before - 2000 + secondPay, 10);
    // The reopened chest has taken the place of the first instead of standing beside it.
    EXPECT_EQ(Chests().size(), 1);

    before = Coins();
    // The refusal below can be tested only if the two payments have left less than the price of
    // reopening.
    ASSERT_LT(before, 2000);
    EXPECT_EQ(UI_Rewards::instance->reopenCostDisplay->TextColour(),
              UI_Rewards::instance->reopenCostColourCannotAfford);
    Play("tap Reopen");
    EXPECT_TRUE(IsOpen(PanelID::Store) && !IsOpen(PanelID::Rewards));
    EXPECT_EQ(UI_Store::storeEntryType, UI_Store::StoreEntryType::CameFromReopenChestFailure);
    EXPECT_TRUE(IsShown("2500"));

    // The store's price is out of reach too, so these taps must neither open a chest nor take a
    // coin.
    Hammer("PayCoins", 1);
    EXPECT_FALSE(IsOpen(PanelID::Rewards));
    EXPECT_EQ(Coins(), before);
}

TEST_F(RewardsTest, AnAdvertWatchedToItsEndOpensAChestAndIsThenRefusedForAWhile) {
    StartWith(0);
    // An advert closed at once gives nothing, and it does not start the pause either: the next one
    // can be watched straight away.
    Play("tap Chests\ntap WatchAdvert\ntap Close");
    EXPECT_FALSE(IsOpen(PanelID::Rewards));

    Play("tap WatchAdvert\nwait 5\ntap Close");
    EXPECT_EQ(OpenAndCountCoins(), 200);
    EXPECT_FALSE(CanTap("Reopen"));

    Play("tap Collect\ntap WatchAdvert");
    // No advert has opened, so there is no Close to tap. Once the clock has moved on by 5 it opens
    // again.
    EXPECT_FALSE(CanTap("Close"));
    ExpectLegibleTexts();
    Play("clock 5\ntap WatchAdvert");
    EXPECT_TRUE(CanTap("Close"));
}

TEST_F(RewardsTest, EveryChestSquashesTheBeanAndGivesWayToTheNext) {
    StartWith(0);
    int claims = 0;
    using enum BundleVisuals;
    for (const BundleVisuals visual : {ChestCommon, ChestRare, None, CoinChest, MechanicChest}) {
        SCOPED_TRACE(EnumName(visual));
        UI_Rewards::ShowReward(Prize(visual, 120, {{1, "twsc_hammer"}}), [&] { ++claims; });
        EXPECT_FALSE(IsOpen(PanelID::MainMenu));
        ASSERT_EQ(Chests().size(), visual == None ? 0 : 1);
        if (visual != None) {
            ASSERT_TRUE(RunUntil([] { return CanTap("Open"); }));
            EXPECT_LT(BeanSize(), 0.05f);
            // Escape stands for Open here and for Collect further down.
            Play("key Escape");
        }
        AwaitButtons();
        // One card for the 120 coins and one for the item.
        EXPECT_EQ(Cards(), 2);

        // The next is shown while this one is still closing.
        const int claimsBefore = claims;
        playtest.PressKey(Key::Escape);
        // The callback comes while the screen is still hiding, and the next turn of the loop shows
        // its prize at that moment. A late clean-up of the old showing must not take the new chest
        // or cards with it.
        ASSERT_TRUE(RunUntil([&] { return claims > claimsBefore; }));
        EXPECT_TRUE(UI_Rewards::instance->IsHiding());
    }
    RunSeconds(1);
    // One callback for each of the five showings, none lost or repeated where they overlapped.
    EXPECT_EQ(claims, 5);
    EXPECT_TRUE(IsOpen(PanelID::MainMenu) && Chests().empty() && Cards() == 0);
    EXPECT_NEAR(BeanSize(), 1, 0.01f);
}

TEST_F(RewardsTest, AShowingWithoutAChestReopens) {
    StartWith(0);
    // The second prize is shown the plain way, so its screen offers no further reopening.
    const auto showAnother = [] { UI_Rewards::ShowReward(Prize(BundleVisuals::None, 30), {}); };
    // A price of 0 reads as Free, and tapping Reopen runs showAnother.
    UI_Rewards::ShowRewardWithOptionToReopen(Prize(BundleVisuals::None, 0), {}, showAnother, {}, 0);
    EXPECT_TRUE(RunUntil([] { return IsShown("Free"); }));

    Play("tap Reopen");
    AwaitButtons();
    EXPECT_TRUE(IsShown("30 coins"));
    EXPECT_FALSE(CanTap("Reopen"));
}

TEST_F(RewardsTest, ACardCountsItsShardBeforeItUnlocks) {
    StartWith(0);
    // Two shards unlock this costume, and the first turn leaves its shard for the second. Each
    // prize is paid before it is shown, so the card has to start one behind the balance: 0 and
    // then 1. It says Unlocked only after the second has been counted.
    for (const bool isLastShard : {false, true}) {
        UI_Rewards::ShowReward(Prize(BundleVisuals::None, 0, {{1, "costume_bday"}}), {});
        RunSeconds(0.5f);
        EXPECT_TRUE(IsShown(isLastShard ? "1" : "0"));
        EXPECT_FALSE(IsShown("Unlocked!"));
        AwaitButtons();
        EXPECT_EQ(IsShown("Unlocked!"), isLastShard);
        Play("tap Collect");
    }
}

TEST_F(RewardsTest, ACardInTheLightClearsTheRowAboveAndTheWordsBelowOnEveryShapeOfScreen) {
    StartWith(0);
    const SceneObject& screen = UI_Rewards::instance->Owner();
    const SceneObject& row = *screen.FindChild("Content/Middle/Cards");
    const SceneObject& words = *screen.FindChild("Content/Bottom/Description");
    for (const glm::ivec2 size : {glm::ivec2(540, 1080), glm::ivec2(540, 960), glm::ivec2(810, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        device.size = size;
        // The obstacle's card comes second, with its words, while the coins' card waits in the row.
        UI_Rewards::ShowReward(Prize(BundleVisuals::None, 50, {{1, "twsc_hammer"}}), {});
        ASSERT_TRUE(RunUntil([&] { return words.IsActiveInHierarchy(); }));
        RunSeconds(0.5f);
        const Rect art = OnScreen(*Scene::FindAll<RewardCard>().back()->artRoot);
        // Heights grow upwards on the screen, so the lower edge of the row must lie above the
        // upper edge of the art, and the words must end below it.
        EXPECT_GT(OnScreen(row).min.y, art.max.y);
        EXPECT_LT(OnScreen(words).max.y, art.min.y);
        EXPECT_GT(art.Size().y, OnScreen(row).Size().y * 1.5f) << "It is hardly in the light";
        AwaitButtons();
        // Closes the showing, so that the next size starts with a fresh one.
        Play("tap Collect");
    }
}

TEST_F(RewardsTest, ADrawerListsWhatItsTypeAsksFor) {
    StartWith(0);
    SceneObject& shelf = Place(R"(
RewardDrawer:
  roots: {coinsRoot: Coins, itemsRoot: Items}
  currencyTemplate: {RewardElementData: {}}
  itemTemplate: {RewardElementData: {}}
children: [{name: Coins}, {name: Items}])");
    auto& drawer = shelf.Get<RewardDrawer>();
    // Counts what stands under each root, coins first and items second.
    const auto entries = [&] {
        return std::pair<int, int>(drawer.roots.coinsRoot->Children().size(),
                                   drawer.roots.itemsRoot->Children().size());
    };

    using enum RewardDrawer::DrawType;
    // One drawer serves all cases in turn, so the counts also show that SetReward clears the
    // entries before it: Bundle leaves one item, and CurrencyOnly right after it has none.
    // BundleIfNoCurrency shows the coins alone where there are some, and an unknown bundle leaves
    // the drawer empty.
    const std::tuple<RewardDrawer::DrawType, const char*, std::pair<int, int>> cases[] = {
        {Bundle, "Reward_Level1", {0, 1}},
        {CurrencyOnly, "Reward_Level1", {1, 0}},
        {Internals, "Reward_Level1", {1, 2}},
        {BundleIfNoCurrency, "Reward_Level1", {1, 0}},
        {BundleIfNoCurrency, "easter_eggroll", {0, 0}},
        {Internals, "no_such_bundle", {0, 0}},
    };
    for (const auto& [type, bundle, expected] : cases) {
        drawer.drawType = type;
        drawer.SetReward(bundle);
        EXPECT_EQ(entries(), expected) << EnumName(type) << " of " << bundle;
    }
    drawer.drawType = BundleIfNoCurrency;
    // A result with an outer item and no currency falls back to showing that item.
    drawer.SetReward(RewardResult{.outerItem = GetCosmeticData("costume_pot")});
    EXPECT_EQ(entries(), std::pair(0, 1));
    EXPECT_FALSE(Coins() > 0 || GetCosmeticData("costume_propeller")->isOwned) << "A preview has paid";
}

TEST_F(RewardsTest, TheStoreReachesDownEveryShapeOfScreenAndHangsNothingBelowIt) {
    StartWith(0);
    Play("tap Chests");
    const SceneObject& store = UI_Store::instance->Owner();
    const SceneObject& lowest = *store.FindChild("Content/Middle/Shelves/List/CoinsHint");
    const SceneObject& header = *store.FindChild("Content/Middle/Shelves/List/ChestsHeader");
    const std::span<SceneObject* const> chests = store.FindChild("Content/Middle/Shelves/List/TimedChests")->Children();
    for (const glm::ivec2 size : {glm::ivec2(540, 1080), glm::ivec2(540, 1170), glm::ivec2(540, 1200),
                                  glm::ivec2(540, 1260), glm::ivec2(810, 1080), glm::ivec2(1080, 1440)}) {
        device.size = size;
        // Lets the layout follow the new size before it is measured.
        RunFrames(2);
        const float foot = OnScreen(lowest).min.y;
        EXPECT_GE(foot, 0) << size.x << "x" << size.y << ": the last card hangs below the screen";
        // On a height of 1080 the last card must end within 86 pixels of the lower edge.
        EXPECT_LT(foot, size.y * 0.08f) << size.x << "x" << size.y << ": the store leaves its foot empty";
        // Takes the gap between the header and the first chest as the measure for the gap under
        // the last one. If the first is 10 pixels, the second must stay under 11.
        const float above = OnScreen(header).min.y - OnScreen(*chests.front()).max.y;
        EXPECT_LT(OnScreen(*chests.back()).min.y - OnScreen(lowest).max.y, above + 1)
            << size.x << "x" << size.y << ": sky shows between the chests and the card under them";
        // A button counts as reachable when its centre is on the screen, even if an edge is cut
        // off.
        for (const Ref<Button>& button : TouchableButtons())
            EXPECT_TRUE(Rect({Vec2(0), Vec2(size)}).Contains(button->ScreenCentre())) << button->Owner().Path();
    }
}

TEST_F(RewardsTest, TheStoreAndEveryKindOfCardFitInEveryLanguage) {
    device.size = {540, 1260};
    StartWith(0);
    Play("tap Chests");
    ExpectLegibleInEveryLanguage();
    // Far enough ahead for the waits to be over, so the store is checked both with its timers and
    // with chests that are ready.
    Play("clock 241\nwait 0.1");
    ExpectLegibleInEveryLanguage();
    Play("home");

    // Items of several kinds, with a large sum of coins and a price for reopening, fill the screen
    // with long texts.
    const std::vector<RewardItemEntry> items{{1, "bean_crumbleton"}, {1, "costume_bday"},     {1, "dance_tumblewick"},
                                             {1, "twsc_beancannon"}, {1, "collection_party"}, {1, "bundle_trunk"}};
    UI_Rewards::ShowRewardWithOptionToReopen(Prize(BundleVisuals::ChestRare, 12'000, items), {}, {}, {}, 2000);
    ASSERT_TRUE(RunUntil([] { return CanTap("Open"); }));
    ExpectLegibleInEveryLanguage();
    Play("tap Open");
    AwaitButtons();
    ExpectLegibleInEveryLanguage();

    for (const auto& [id, item] : cosmeticDatabase) {
        // Puts each item in turn on a card that is already there, which saves a showing for each.
        // The screen must still be open for this, so nothing is collected before. Bundles are set
        // on the card as well, but their texts are not checked.
        Scene::FindAll<RewardCard>().front()->SetItem({1, id});
        if (!item->IsBundle()) ExpectLegibleInEveryLanguage();
    }
}

}  // namespace
