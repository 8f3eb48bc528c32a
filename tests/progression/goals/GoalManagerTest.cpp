/*
 * Checks the rules of goals without any screen, by calling GoalManager directly on a small set of
 * goals written for the purpose. The fixture launches a saved game, unlocks the goals by hand and
 * keeps the ids of the first slots. The tests then progress, claim, rush or skip those goals and
 * read back progress, events, saved claims and coins. Functions of GoalManager are called
 * unqualified, and they share one state, so the order of calls within a test matters.
 */
#include "progression/goals/GoalManager.h"

#include "progression/inventory/InventoryManager.h"
#include "support/SavedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace GoalManager;
using namespace testing;

struct GoalManagerTest : SavedGameTest {
    // The settings must be written before the launch that reads them, and the slots can be asked
    // for only after it. With no goals screen to mark goals as seen, isUnlocked is set by hand, as
    // progress depends on it.
    GoalManagerTest() {
        WriteResource("GoalSettings.yaml", R"(
            rushCostPerMinute: 50
            goals:
              - {goalId: coins, type: CollectCoins, reqValue: 10, openTime: 2.5, rushable: true, currencyAmount: 0}
              - {goalId: leap, type: AirTime, reqValue: 8, sessionSetting: AtOnce, skippable: true, skipCoinCost: 30}
              - {goalId: shove, type: PushBean, reqValue: 3, sessionSetting: PerLevel}
              - {goalId: last, type: NearMiss}
              - {goalId: eggs, type: CollectCoins, reqValue: 2, eventTypeModifier: Easter2020}
            rotations:
              - {rotation: Default, enabledByDefault: true, goals: [coins, leap, shove, last]}
              - {rotation: Easter2020, concurrentGoals: 1, goals: [eggs]})");
        LaunchWith({{"PlayerCurrency_Coins", 130}, {"GoalSlotsUnlocked", 2}});
        for (auto& [id, goal] : saveData.allGoals) goal.isUnlocked = true;
        eggs = GetGoalInSlot(GoalRotations::Easter2020, 0);
        coins = GetGoalInSlot(GoalRotations::Default, 0);
        leap = GetGoalInSlot(GoalRotations::Default, 1);
        shove = GetGoalInSlot(GoalRotations::Default, 2);
    }

    InstanceId eggs, coins, leap, shove;
};

TEST_F(GoalManagerTest, EventGoalsComeFirstAndKeepTheirProgressWhileOff) {
    EXPECT_THAT(GetActiveGoals(), ElementsAre(eggs, coins, leap, shove));
    // Two unlocked slots cover the first two positions. The goals leap and shove are active but
    // beyond them, so they are not listed here although they are incomplete.
    EXPECT_THAT(GetIncompleteActiveGoals(), ElementsAre(eggs, coins));
    EXPECT_EQ(GetGoalInstance(leap)->slot, 3);
    EXPECT_EQ(GetGoalInstance(leap)->unlockAtRace, 4);

    ProgressGoal(eggs, 1, false);
    DisableRotation(GoalRotations::Easter2020);
    EXPECT_THAT(GetActiveGoals(), ElementsAre(coins, leap, shove));
    EXPECT_EQ(GetGoalInstance(shove)->unlockAtRace, 4) << "A locked card moves up with its position";
    EnableRotation(GoalRotations::Easter2020);
    EXPECT_EQ(GetGoalProgress(GetActiveGoals()[0]), 1);
}

TEST_F(GoalManagerTest, ProgressFollowsEachGoalsRules) {
    std::vector<InstanceId> completed;
    const Subscription listener = onGoalComplete.Subscribe([&](InstanceId id) { completed.push_back(id); });

    // An AtOnce goal keeps its best attempt. A sum would give 10 and complete the goal at 8, and
    // the last attempt alone would give 2.
    for (const float seconds : {3, 5, 2}) ProgressGoal(GoalTypes::AirTime, seconds, false);
    EXPECT_EQ(GetGoalProgress(leap), 5);

    // The event's goal comes first and takes coins until its 2 are reached, then the other 3 of
    // the 5 go to the plain goal.
    for (int coin = 0; coin < 5; ++coin) ProgressGoal(GoalTypes::CollectCoins, 1, false);
    EXPECT_EQ(GetGoalProgress(coins), 3) << "The first two were eggs";
    EXPECT_THAT(completed, ElementsAre(eggs));

    GetGoalInstance(coins)->isUnlocked = false;
    ProgressGoal(GoalTypes::CollectCoins, 1, false);
    ProgressGoal(GoalTypes::PushBean, 2, false);
    // The end of a level drops the 2 of 3 pushes, since shove counts PerLevel, and leaves the
    // coins, which carry over. The locked goal has ignored its sixth coin.
    EndLevel();
    EXPECT_EQ(GetGoalProgress(coins), 3);
    EXPECT_EQ(GetGoalProgress(shove), 0);
}

TEST_F(GoalManagerTest, AResetLeavesACompleteGoalAlone) {
    // Progress stops at the required 3 whatever is added, and completion then protects it from
    // both kinds of reset.
    ProgressGoal(GoalTypes::PushBean, 99, false);
    ResetGoal(GoalTypes::PushBean);
    EndLevel();
    EXPECT_EQ(GetGoalProgress(shove), 3);
    EXPECT_TRUE(ClaimGoal(shove, false));
}

TEST_F(GoalManagerTest, TwoClaimsWithAWaitBetweenThenTheNextGoal) {
    std::vector<ClaimedLevel> claims;
    const Subscription listener =
        onGoalClaimed.Subscribe([&](InstanceId, ClaimedLevel level) { claims.push_back(level); });
    EXPECT_FALSE(ClaimGoal(coins, true));
    CompleteGoal(coins);
    EXPECT_TRUE(ClaimGoal(coins, true));
    EXPECT_FALSE(ClaimGoal(coins, true));
    // The whole opening of 2.5 minutes at 50 coins a minute.
    EXPECT_EQ(GetRushCost(coins), 125);

    // Turning the clock back a minute lengthens the wait to 3.5 minutes, or 175 coins, more than
    // the 130 owned. Turning it forward again restores the price of 125.
    PassMinutes(-1);
    EXPECT_EQ(SkipOrRushGoal(coins), SkipOrRushResult::NotEnoughCoins);
    PassMinutes(1);
    EXPECT_EQ(SkipOrRushGoal(coins), SkipOrRushResult::Sucess);
    EXPECT_EQ(InventoryManager::GetActualCurrency(CurrencyTypes::Coins), 130 - 125);
    EXPECT_EQ(SkipOrRushGoal(coins), SkipOrRushResult::Unknown) << "An opening that is over costs nothing more";
    EXPECT_EQ(InventoryManager::GetActualCurrency(CurrencyTypes::Coins), 130 - 125);
    // A rush ends the wait but does not claim the chest here, so that claim is still open, once.
    EXPECT_TRUE(ClaimGoal(coins, true));
    EXPECT_FALSE(ClaimGoal(coins, true));
    EXPECT_THAT(claims, ElementsAre(ClaimedLevel::Coins, ClaimedLevel::Chest));
    EXPECT_THAT(saveData.claimedGoals, ElementsAre(coins));
    EXPECT_EQ(GetGoalInstance(GetGoalInSlot(GoalRotations::Default, 0))->goalId, "last");

    CompleteGoal(shove);
    // No openTime is given for shove, so its chest can be claimed right after its coins. The slot
    // stays empty because last, the fourth and final goal, already went to the slot of coins.
    EXPECT_TRUE(ClaimGoal(shove, true) && ClaimGoal(shove, true));
    EXPECT_FALSE(GetGoalInSlot(GoalRotations::Default, 2).IsValid()) << "The rotation is used up";
}

TEST_F(GoalManagerTest, ASkipTakesCoinsOnlyIfItFinishesTheGoal) {
    ProgressGoal(leap, 5, false);
    GetGoalInstance(leap)->isUnlocked = false;
    EXPECT_EQ(SkipOrRushGoal(leap), SkipOrRushResult::NotSkippable);
    EXPECT_EQ(SkipOrRushGoal(shove), SkipOrRushResult::NotSkippable);

    GetGoalInstance(leap)->isUnlocked = true;
    EXPECT_EQ(SkipOrRushGoal(leap), SkipOrRushResult::Sucess);
    EXPECT_TRUE(IsGoalProgressComplete(leap));
    // Of the three calls only the last one paid: 130 - 30. The locked goal and the one that is not
    // skippable were refused for free.
    EXPECT_EQ(InventoryManager::GetActualCurrency(CurrencyTypes::Coins), 100);
}

}  // namespace
