/*
 * Checks balances, owned items, bundles, chests, race rewards and training against the game's own
 * data, changing that data in place where a test needs round numbers. A currency has an actual
 * balance and a shown one, which may differ until the display catches up. Items are gained in
 * pieces and become owned once enough have been added. Drawing a bundle's contents grants nothing,
 * while opening it does.
 */
#include "foundation/Helpers.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardManager.h"
#include "progression/training/UpgradeManager.h"
#include "race/GameManager.h"
#include "support/SavedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace InventoryManager;
using namespace testing;
using enum CurrencyTypes;

// The launch happens in the constructor, too early for a test that needs settings or a save of its
// own. Those use the plain fixture under the name TrainingTest.
struct InventoryTest : SavedGameTest {
    InventoryTest() { LaunchWith(); }

    // A missing result throws through value(), so it cannot pass for an empty reward.
    static std::vector<std::string> ItemsOf(const std::optional<RewardResult>& result) {
        std::vector<std::string> ids;
        for (const RewardItemEntry& entry : result.value().items) ids.push_back(entry.cosmetic);
        return ids;
    }
};
using TrainingTest = SavedGameTest;

TEST_F(InventoryTest, BalancesStopAtZeroAndAtTheTop) {
    AddCurrency(Coins, 30);
    AddCurrency(Coins, -50);
    EXPECT_EQ(GetActualCurrency(Coins), 0);
    // The actual balance stops at zero, but the shown one takes the full 50 off its 30.
    EXPECT_EQ(GetVisualCurrency(Coins), -20);

    AddCurrency(Coins, 10, UpdateCurrencyMode::SaveDataOnly);
    FlushCurrency();
    AddCurrency(Coins, 5, UpdateCurrencyMode::VisuallyOnly);
    // The actual balance is 10 here, as the 5 were added for show only, so taking 11 is an error.
    SubtractCurrency(Coins, 11);
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to subtract more coins than we have!"));
    EXPECT_EQ(GetVisualCurrency(Coins), 5);

    AddCurrency(Coins, INT_MAX);
    // The sum would overflow an int; both balances have to stay at the top instead of wrapping to
    // a negative number.
    AddCurrency(Coins, INT_MAX);
    EXPECT_EQ(GetActualCurrency(Coins), INT_MAX);
    EXPECT_EQ(GetVisualCurrency(Coins), INT_MAX);
}

TEST_F(InventoryTest, ARiseGrantsEachRungItReachesOnce) {
    AddCurrency(EasterEggs, 15);
    // Clears whatever the first 15 eggs earned, so that the rewards counted below come from the
    // later rises alone.
    ClearUnclaimedCurrencyRewards(EasterEggs);
    AddCurrency(EasterEggs, 45);
    // The step from 15 to 60 passes two rungs at once; the one egg more must not grant them again.
    AddCurrency(EasterEggs, 1);

    const CurrencyChangeData change = GetAndClearCurrencyChanges().at(EasterEggs);
    EXPECT_EQ(change.lastClaimedAmount, 15);
    ASSERT_EQ(change.unclaimedRewards.size(), 2u);
    EXPECT_THAT(ItemsOf(change.unclaimedRewards[1]), ElementsAre("costume_bunnyears"));
    EXPECT_TRUE(GetCosmeticData("costume_bunnyears")->isOwned);
    EXPECT_EQ(GetActualCurrency(Coins), change.unclaimedRewards[0].currency.GetCurrency(Coins));
    EXPECT_EQ(GetVisualCurrency(Coins), 0) << "The reward card raises the shown balance";
    EXPECT_FALSE(HasUnclaimedCurrencyRewards());
}

TEST_F(InventoryTest, ShardsAddUpAndACollectionFeedsItsMembers) {
    Collection& set = *GetCosmeticData<Collection>("collection_party");
    // The last id belongs to no item, and the collection has to work regardless.
    set.grantedItemIds = {"costume_bday", "costume_jester", "costume_lost"};
    AddItem(set.id, 2);
    EXPECT_TRUE(GetCosmeticData("costume_bday")->isOwned);
    EXPECT_FALSE(set.IsOwned());
    // An item that is already owned takes no more pieces.
    EXPECT_EQ(AddItem("costume_bday"), nullptr);

    AddItem(set.id);
    EXPECT_TRUE(set.IsOwned());
    // The first costume stopped at 2 pieces and the second has 3. The unknown one adds none but
    // still counts as a member, so 5 / 3 gives 1.
    EXPECT_EQ(set.GetAmountOwned(), (2 + 3) / 3);
    RemoveItem("costume_jester", 9);
    // Taking away more pieces than there are does not undo ownership.
    EXPECT_TRUE(GetCosmeticData("costume_jester")->isOwned);
}

TEST_F(InventoryTest, ABundleDrawsEachRowOnceByWeightAndPaysCoinsForDuplicates) {
    Bundle& bundle = *GetCosmeticData<Bundle>("bundle_goal");
    bundle.bundledCurrency = {{Coins, 7}};
    bundle.bundleContents = {{"dance_flap", 3}, {"dance_robot", 1}};
    int flaps = 0;
    for (int roll = 0; roll < 1000; ++roll) flaps += ItemsOf(GetItemContents(bundle.id))[0] == "dance_flap";
    // Weights 3 and 1 give 750 of 1000. The standard deviation is about 14, so 45 leaves room for
    // more than three of them.
    EXPECT_NEAR(flaps, 750, 45);
    EXPECT_EQ(GetItemContents(bundle.id, 3)->currency.GetCurrency(Coins), 7) << "Bundle currency is never scaled";

    bundle.bundleContents.push_back({"bean_grindle"});
    // Four draws from three rows: a row is not drawn twice, so the fourth yields nothing.
    bundle.grantedItems = 4;
    EXPECT_THAT(ItemsOf(OpenBundle(bundle.id)), UnorderedElementsAre("dance_flap", "dance_robot"));
    // The bundle's 7 coins plus 100 or 250 for the bean already owned. The thousand rolls above
    // paid nothing, as they only looked at the contents.
    EXPECT_THAT(GetActualCurrency(Coins), AnyOf(107, 257));
    EXPECT_FALSE(OpenBundle("no_such_bundle"));
}

TEST_F(InventoryTest, ChestsHoldBackTheCostumesOfDistantBeans) {
    const auto beansDressed = [](int raceNumber) {
        GameManager::raceNumber = raceNumber;
        std::set<std::string> beans;
        for (int roll = 0; roll < 100; ++roll)
            beans.insert(GetCosmeticData<Costume>(ItemsOf(GetItemContents("chest_common")).at(0))->beanId);
        // A set is sorted, which is why the expected beans can be listed in alphabetical order.
        return beans;
    };
    ASSERT_EQ(RewardManager::GetBeanUnlockLevel("bean_yoxby"), 4);
    EXPECT_THAT(beansDressed(1), ElementsAre("bean_grindle", "bean_wopsy"));
    // The bean unlocked at level 4 joins in at race number 2 but not at 1, so costumes may come
    // two levels ahead and no more.
    EXPECT_THAT(beansDressed(2), ElementsAre("bean_grindle", "bean_wopsy", "bean_yoxby"));
}

TEST_F(InventoryTest, BotsGetDistinctBeansUntilNoneAreLeft) {
    // Beans drawn earlier would count as used and shorten the supply.
    ClearUsedRandomBeans();
    std::set<std::string> field{"bean_grindle"};
    for (int bot = 0; bot < 17; ++bot) EXPECT_TRUE(field.insert(GetRandomBean().id).second);
    // Comparing two bools for inequality means that exactly one of these beans is in the field.
    EXPECT_NE(field.contains("bean_mubb"), field.contains("bean_skelly"));
    EXPECT_TRUE(UsedBeansContains(GetRandomBean().id));
    // Once the beans run out, the record of used ones starts again, so almost the whole field is
    // free to be drawn.
    EXPECT_LE(std::ranges::count_if(field, UsedBeansContains), 2);
}

TEST_F(InventoryTest, AnEventsItemsAreListedOnlyWhileItRunsOrOnceOwned) {
    const auto isListed = [](std::string_view id) {
        return std::ranges::count(GetCostumesForBean("bean_grindle"), id, &Cosmetic::id) +
               std::ranges::count(GetAvailableDances(), id, &Cosmetic::id);
    };
    EXPECT_TRUE(isListed("costume_bunnyears") && isListed("dance_eggroll"));
    EXPECT_FALSE(isListed("costume_leprechaun") || isListed("dance_jig"));
    AddItem("dance_jig");
    EXPECT_TRUE(isListed("dance_jig"));
}

TEST_F(InventoryTest, EveryWonRacePaysAndSomethingNewComesAtLeastEverySecondRace) {
    const auto countOwned = [] {
        // Bundles are left out, as they are containers and not something new to wear.
        return std::ranges::count_if(costumeData->GetAllItems(),
                                     [](auto* item) { return item->isOwned && !item->IsBundle(); });
    };
    int lastNews = 0;
    // The loop counts with the game's own race number, so the rewards see the race they are given
    // for.
    for (int& race = GameManager::raceNumber; race < RewardManager::GetMaxRewardLevel(); ++race) {
        const int coins = GetActualCurrency(Coins), owned = countOwned();
        ASSERT_EQ(RewardManager::GiveRaceRewards(race, race + 1).size(), 1u);
        EXPECT_GT(GetActualCurrency(Coins), coins);
        if (countOwned() > owned) lastNews = race;
        // One race without news is allowed, two in a row are not.
        EXPECT_LE(race - lastNews, 1) << "Race " << race + 1;
        if (race == 0) EXPECT_EQ(Stored<int>("GoalSlotsUnlocked"), 2);
    }
    for (const Cosmetic* item : costumeData->GetAllItems())
        EXPECT_TRUE(item->isOwned || item->unlockType != UnlockTypes::LevelReward) << item->id;
    EXPECT_GE(GoalManager::NumUnlockedSlots(), GoalManager::NumActiveGoals());
    EXPECT_THAT(RewardManager::GiveRaceRewards(60, 61), IsEmpty());
}

TEST_F(InventoryTest, RewardsFollowTheirInterval) {
    costumeData->LevelRewardInterval = 3;
    std::vector<std::string> ids;
    EXPECT_EQ(RewardManager::GetNumRewards(4, 5), 0);
    RewardManager::GetNumRewards(3, 9.5, ids);
    // With an interval of 3 the rewards fall on 3, 6, 9 and so on. The lower bound is excluded, so
    // going from 3 to 9.5 earns those of 6 and 9, the second and third.
    EXPECT_THAT(ids, ElementsAre("Reward_Level2", "Reward_Level3"));
    // Level 4 at the usual interval becomes 4 x 3 = 12. A bean that is no level reward gives -1.
    EXPECT_EQ(RewardManager::GetBeanUnlockLevel("bean_yoxby"), 12);
    EXPECT_EQ(RewardManager::GetBeanUnlockLevel("bean_grindle"), -1);
}

TEST_F(TrainingTest, MilestonesRaiseTheStatsInTurn) {
    using namespace UpgradeManager;
    using enum UpgradeTypes;
    // Costs between the points are interpolated: 100 for the purchase at 13 and 120 at 14, so 300
    // coins leave 80.
    WriteResource("UpgradeSettings.yaml", R"({costCurve: [[13, 100], [15, 140]], maxLevel: 15,
        rotation: [Speed, Attack, CoinGainMultiplier],
        upgradeData: [{type: CoinGainMultiplier, multiplierCurve: [[0, 1], [1, 2]]}]})");
    LaunchWith({{"CurrentUpdateVersion", "3.9"}, {"Player_Level", 13}, {"PlayerCurrency_Coins", 300}});
    const float untrained = Helpers::GetTotalCoinMultiplier();
    EXPECT_FLOAT_EQ(untrained, 1.3f * 1.15f);
    // Sublevel 13 holds two milestones of five, which went to Speed and then Attack.
    EXPECT_EQ(GetStatLevel(Attack, "Player"), 1);
    EXPECT_EQ(GetNumAffordableSublevels(300, "Player"), 2);

    // Starts as true so that the first purchase has to clear it itself.
    bool levelledUp = true;
    EXPECT_TRUE(Purchase("Player", levelledUp) && !levelledUp);
    EXPECT_TRUE(Purchase("Player", levelledUp) && levelledUp);
    EXPECT_FALSE(Purchase("Player", levelledUp) || levelledUp);
    EXPECT_EQ(GetActualCurrency(Coins), 80);
    // The third milestone went to the coin multiplier, the end of the rotation, so the turn comes
    // round to Speed.
    EXPECT_EQ(GetNextStat("Player"), Speed);
    EXPECT_TRUE(IsMaxLevel("Player"));
    EXPECT_FLOAT_EQ(Helpers::GetTotalCoinMultiplier(), 2 * untrained);

    // Bots have no place in the save, so asking for one is a programming error.
    EXPECT_THROW(SaveSlot("Bot9"), std::logic_error);
    SetSublevel("Bot9", 20);
    // Setting the same sublevel twice must not add up. Sublevel 20 gives four milestones, the
    // fourth being Speed's second, and is not cut to the maximum of 15.
    SetSublevel("Bot9", 20);
    EXPECT_EQ(GetStatLevel(Speed, "Bot9"), 2);
    EXPECT_EQ(GetMilestoneLevel("Bot9"), 4);
}

}  // namespace
