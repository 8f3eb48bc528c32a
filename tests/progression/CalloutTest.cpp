/*
 * Reports feats to the callout manager as the race would and checks what follows: statistics,
 * coins, floating texts, goal progress and saved counts. RequestActionCallout is the way in, and
 * each feat's tracker holds the reward and time limits, which some tests set by hand after the
 * launch. Texts come from a fixed pool that is read directly, so their order here is pool order,
 * not order of appearance. Time moves only through RunSeconds and PassMinutes.
 */
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/callouts/ActionCalloutTracker.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "support/SavedGame.h"

namespace {

using Texts = std::vector<std::string>;

ActionCalloutManager& Callouts() { return *ManagersMaster::ActionCalloutManager(); }
int Coins() { return InventoryManager::GetActualCurrency(CurrencyTypes::Coins); }
int Streak(GoalTypes feat) { return Callouts().GetActionStats(feat).consecutiveSuccessesCount; }

// Trackers are found by the name of their child object, which need not match the feat: PushBean
// belongs to "Shove".
ActionCalloutTracker_Base& Tracker(std::string_view name) {
    return Callouts().Owner().FindChild(name)->Get<ActionCalloutTracker_Base>();
}

// Lists the active texts in pool order, so a reused entry shows its new text in its old place.
Texts ShownTexts() {
    Texts shown;
    for (const auto& callout : TextCalloutManager::instance->calloutsPool)
        if (callout.object->IsActiveSelf()) shown.push_back(callout.object->FindInChildren<Text>()->text);
    return shown;
}

using CalloutTest = SavedGameTest;

TEST_F(CalloutTest, EveryReportedFeatCountsOnceAndPays) {
    using enum GoalTypes;
    LaunchWith();
    for (const GoalTypes feat : {PushBean, NearMiss, UseSpeedPad, UseJumpPad, AdBoost, AdContinue, OvertakeBean,
                                 CollectCoins, WinConsecutiveTrack, CompleteTrack, WinFirstPlace, WinConsecutiveRace,
                                 CompleteRace, OpenTimedVault, TrainingLevel}) {
        // Balances and texts are taken anew for each feat, as those of earlier feats are still
        // there.
        const int before = Coins();
        const size_t texts = ShownTexts().size();
        Callouts().RequestActionCallout(feat, feat == CollectCoins ? 1 : 0);
        EXPECT_EQ(Callouts().GetActionStats(feat).sessionSuccessesCount, 1) << EnumName(feat);
        EXPECT_GT(Coins(), before) << EnumName(feat);
        // Coins come in crowds, a streak of tracks comes with the track, and chests and training have screens of
        // their own: these pay without a word.
        const bool isQuiet =
            feat == CollectCoins || feat == WinConsecutiveTrack || feat == OpenTimedVault || feat == TrainingLevel;
        EXPECT_EQ(ShownTexts().size(), texts + (isQuiet ? 0 : 1)) << EnumName(feat);
    }
    const int before = Coins();
    // A feat that pays nothing leaves the balance as it was.
    Callouts().RequestActionCallout(UsedBooster);
    EXPECT_EQ(Coins(), before);
}

TEST_F(CalloutTest, APaymentIsRoundedUpAnnouncedInFullAndOnlyPartlyFlown) {
    LaunchWith({{"RaceNumber", 1}});
    const int coins = Coins(), shown = InventoryManager::GetVisualCurrency(CurrencyTypes::Coins);
    // The reward of 2 set below and the 5 passed with the request are added before the multiplier
    // applies, hence 7.
    const float exact = Helpers::GetTotalCoinMultiplier() * 7;
    // Adding one to the whole part equals rounding up only if there is a fraction, so the test
    // stops here if the multiplier ever yields a whole number.
    ASSERT_NE(exact, std::floor(exact));
    const int paid = static_cast<int>(exact) + 1;

    Tracker("Shove").coinReward = 2;
    Callouts().RequestActionCallout(GoalTypes::PushBean, 5);
    EXPECT_EQ(Coins() - coins, paid);
    // The full sum is owned at once, but 5 of it are missing from the shown balance until the
    // coins have flown, which is checked further down.
    EXPECT_EQ(InventoryManager::GetVisualCurrency(CurrencyTypes::Coins) - shown, paid - 5);
    EXPECT_EQ(ShownTexts(), Texts{fmt::format("Shove! +{}", paid)});

    RunSeconds(0.5f);
    const Area& words = TextCalloutManager::instance->calloutsPool[0].object->FindInChildren<Text>()->GetArea();
    EXPECT_TRUE((Rect{Vec2(0), Vec2(Screen::Size())}.Contains(Vec2(words.WorldCentre()))));
    RunSeconds(4);
    EXPECT_EQ(InventoryManager::GetVisualCurrency(CurrencyTypes::Coins), Coins());
    EXPECT_EQ(ShownTexts(), Texts{});
}

TEST_F(CalloutTest, AStreakEndsWithAGapARoundOrAFailureAndIgnoresSpam) {
    LaunchWith();
    // Feats less than 1 second apart are to be ignored, and a gap of more than 3 seconds begins a
    // new streak.
    Tracker("NearMiss").spamCooldownTime = 1;
    Tracker("NearMiss").timeLimitForConsecutiveSuccess = 3;
    const auto streakAfter = [&](double seconds) {
        PassMinutes(seconds / 60);
        Callouts().RequestActionCallout(GoalTypes::NearMiss);
        return Streak(GoalTypes::NearMiss);
    };
    // The gap of 0.5 is inside the cooldown and changes nothing, two gaps of 2 raise the streak to
    // 3, and the gap of 4 starts it again at 1. That makes five counted feats out of six and a
    // best streak of 3.
    for (const auto [gap, streak] : {std::pair(0.0, 1), {0.5, 1}, {2, 2}, {2, 3}, {4, 1}, {2, 2}})
        EXPECT_EQ(streakAfter(gap), streak);
    EXPECT_EQ(Callouts().GetActionStats(GoalTypes::NearMiss).successesThisLevel(), 5);
    EXPECT_EQ(Callouts().GetActionStats(GoalTypes::NearMiss).highestConsecutiveSuccessesThisLevel, 3);

    // A gap of minus one hour is smaller than the cooldown, yet the feat must count, or near
    // misses would be ignored until the clock had caught up.
    streakAfter(-3600);
    EXPECT_EQ(Callouts().GetActionStats(GoalTypes::NearMiss).successesThisLevel(), 6) << "the clock was set back";

    for (int round = 0; round < 2; ++round) {
        // A new track ends the streak of near misses but not that of won tracks, which by its
        // nature runs from one track to the next.
        Callouts().OnNewSubLevelStarted();
        Callouts().RequestActionCallout(GoalTypes::WinConsecutiveTrack);
    }
    EXPECT_EQ(Streak(GoalTypes::NearMiss), 0);
    EXPECT_EQ(Streak(GoalTypes::WinConsecutiveTrack), 2);
    Callouts().RequestActionFailure(GoalTypes::WinConsecutiveTrack);
    EXPECT_EQ(Streak(GoalTypes::WinConsecutiveTrack), 0);
}

TEST_F(CalloutTest, AFeatAdvancesItsGoalByOne) {
    LaunchWith({{"RaceNumber", 5}});
    GoalInstance& goal = *GoalManager::GetGoalInstance(GoalManager::GetActiveGoals(GoalRotations::Default).at(0));
    goal.isUnlocked = true;
    Callouts().RequestActionCallout(goal.goalData->type);
    // The step to a new level must neither lose the progress nor add it again.
    Callouts().OnNewLevelStarted();
    EXPECT_EQ(goal.value, 1);
}

TEST_F(CalloutTest, CountsAndAirTimeOutliveARelaunch) {
    InChildProcess([&] {
        LaunchWith();
        Callouts().RequestActionCallout(GoalTypes::PushBean);
        for (const float seconds : {1.5f, 0.5f}) {
            Callouts().StartTrackingTimedAction(GoalTypes::AirTime);
            RunSeconds(seconds);
            Callouts().StopTrackingTimedAction(GoalTypes::AirTime);
            RunSeconds(1);
            // A second stop without a start must add nothing, or the quiet second before it would
            // be counted as air time.
            Callouts().StopTrackingTimedAction(GoalTypes::AirTime);
        }
        Stop();
    });
    LaunchWith();
    EXPECT_EQ(Stored<int>("ActionCallout_PushBean"), 1);
    EXPECT_EQ(Callouts().GetActionStats(GoalTypes::PushBean).lifetimeSuccessesCount, 1);
    const TimedActionStats air = Callouts().GetTimedActionStats(GoalTypes::AirTime);
    // Flights of 1.5 and 0.5 seconds give a longest of 1.5 and a total of 2. The tolerance allows
    // for time passing in whole frames.
    EXPECT_NEAR(air.longestTimeThisActionHasBeenPerformed, 1.5f, 0.05f);
    EXPECT_NEAR(air.lifetimeDurationActionHasPerformed, 2, 0.05f);
    // The session total is not carried over, unlike the lifetime figures above.
    EXPECT_EQ(air.accumulatedDurationActionHasPerformedThisSession, 0);
}

TEST_F(CalloutTest, TextsArePooledAndNeverLieOnEachOther) {
    LaunchWith();
    TextCalloutManager& texts = *TextCalloutManager::instance;
    // A text shown for no time must not take up a pool entry, or the indices below would be off by
    // one.
    texts.Spawn("never", {.displayTime = 0});
    for (const char* text : {"one", "two", "three"}) {
        texts.Spawn(text, {.displayTime = 2});
        RunSeconds(0.4f);
    }
    const auto heightOf = [&](int i) {
        return texts.calloutsPool[i].object->FindInChildren<Text>()->Owner().Position().y;
    };
    // Older texts are pushed upwards, each more than 30 units clear of the next.
    EXPECT_GT(heightOf(0), heightOf(1) + 30);
    EXPECT_GT(heightOf(1), heightOf(2) + 30);

    // This brings the time to 3 x 0.4 + 0.9 = 2.1 seconds. The first text, shown for 2, has just
    // gone, while the second has until 2.4, so "four" takes over the first entry.
    RunSeconds(0.9f);
    texts.Spawn("four", {});
    EXPECT_EQ(ShownTexts(), (Texts{"four", "two", "three"}));
}

}  // namespace
