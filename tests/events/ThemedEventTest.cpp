/*
 * Takes a themed event through start, expiry, paid extension and end, moving the clock by days and
 * relaunching the game on the same save. Tests that need several launches run the earlier ones in
 * child processes, so what passes between them is what was saved. The others stay in one launch
 * and switch panels and game state, since offers and chests wait for the right screen. The last
 * test swaps the settings for a small table and checks the lookups and reward ladders with only
 * the engine started.
 */
#include "events/ThemedEventManager.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "progression/goals/GoalManager.h"
#include "race/GameManager.h"
#include "support/SavedGame.h"
#include "ui/panels/UIManager.h"

#include <gmock/gmock.h>

namespace {

using namespace ThemedEventManager;
using namespace testing;
using enum ThemedEventTypes;
using enum ThemedEventTriggerType;

constexpr double kMinutesInADay = 24 * 60;

struct ThemedEventTest : SavedGameTest {
    /// How a late listener is told that Easter started, if it did.
    static std::optional<ThemedEventTriggerType> ReplayedStart() {
        // The listener has to be called during the subscribing call itself, as the result is read
        // straight afterwards. It writes to a local by reference, so the returned handle is
        // dropped at once and not kept.
        std::optional<ThemedEventTriggerType> heard;
        std::ignore = AddListenerForWhenEventStartsThisSession([&](auto, ThemedEventTriggerType how) { heard = how; });
        return heard;
    }

    // Everything open is closed first, so code that asks which panels are open finds only this
    // one.
    void ShowOnly(PanelID screen) {
        for (const PanelID open : UIManager::PanelManager()->GetAllOpenPanels())
            UIManager::PanelManager()->DisableScreenInstant(open);
        UIManager::PanelManager()->EnableScreen(screen);
    }

    /// Lets the next of the checks that come once a minute pass.
    void RunAMinute() {
        // Ten frames a second keep the 61 seconds to about 610 frames, and the second over the
        // minute makes sure that a check falls inside.
        device.framesPerSecond = 10;
        RunSeconds(61);
    }
};

TEST_F(ThemedEventTest, RunsFromItsFirstLaunchUntilThePlayerEndsIt) {
    // A child process gives each launch fresh static state. Without it, what is remembered for
    // this session would leak into the next launch and the replayed start would say nothing about
    // the save.
    InChildProcess([&] {
        LaunchWith({{"RaceNumber", 3}});
        EXPECT_THAT(CurrentEvents(), ElementsAre(Easter2020));
        EXPECT_EQ(ReplayedStart(), StartedForFirstTime);
        Stop();
    });
    PassMinutes(4 * kMinutesInADay);
    InChildProcess([&] {
        LaunchWith();
        EXPECT_EQ(ReplayedStart(), NotFirstTimeStarted);
        // Four days of fourteen are gone, so ten remain.
        EXPECT_NEAR(ManagersMaster::CountdownManager()->GetTimeRemaining("Easter2020_End")->TotalDays(), 10, 0.001);
        EXPECT_FALSE(HasMissedOpportunityToUtiliseCostume("costume_bunnyears"));
    });
    PassMinutes(11 * kMinutesInADay);
    InChildProcess([&] {
        LaunchWith();
        // Day 15 is one day past the end, yet the event is still held open for an extension.
        EXPECT_EQ(ReplayedStart(), EventHasEndedButHasOptionToExtend);
        EXPECT_TRUE(TryExtendEventEndTime(Easter2020));
        Stop();
    });
    InChildProcess([&] {
        LaunchWith();
        // Payment came on day 15, a day after the old end. Two days added to that old end would
        // leave only one.
        EXPECT_NEAR(GetRemainingEventTime(Easter2020)->TotalDays(), 2, 0.001) << "Counted from the payment";
        EXPECT_EQ(TryGetNextEventExtensionDetails(Easter2020)->coinCostToExtend, 6000);
        // The extension bought in the previous launch is remembered, so one more goes through and
        // the attempt after it is refused.
        EXPECT_TRUE(TryExtendEventEndTime(Easter2020));
        EXPECT_FALSE(TryExtendEventEndTime(Easter2020));

        PassMinutes(3 * kMinutesInADay);
        ShowOnly(PanelID::MainMenu);
        EXPECT_TRUE(ScheduleEndActiveEvent(Easter2020, false));
        // Read straight after the call with no frame between, so with the main menu up the end
        // must already have taken effect.
        EXPECT_THAT(EventsConcludedDuringThisSession(), ElementsAre(Easter2020));
        EXPECT_FALSE(GoalManager::IsRotationActive(GoalRotations::Easter2020));
        Stop();
    });
    // Memory changed in a child process does not reach its parent, so the three days are passed
    // again here.
    PassMinutes(3 * kMinutesInADay);
    LaunchWith();
    EXPECT_FALSE(IsAnEventCurrentlyActive());
    // The same question was answered with false on day 4: a costume counts as missed only once its
    // event is over.
    EXPECT_TRUE(HasMissedOpportunityToUtiliseCostume("costume_bunnyears"));
    EXPECT_FALSE(HasMissedOpportunityToUtiliseCostume("costume_leprechaun"));
}

TEST_F(ThemedEventTest, AnExpiryIsNoticedWhileTheRacersAreHiddenAndOfferedOnceInTheMenu) {
    LaunchWith({{"RaceNumber", 3}});
    RunSeconds(2);
    int offers = 0;
    const Subscription listener = AddListenerFroWhenEventEndsWithEventExtensionPossible(
        [&](auto, std::optional<EventExtensionInfo> offer) { offers += offer.has_value(); });
    GameManager::ToggleAllPlayers(false);
    ShowOnly(PanelID::Vanity);
    PassMinutes(15 * kMinutesInADay);
    // Two checks go by with the racers hidden and another panel open, and neither may bring up the
    // offer.
    RunAMinute();
    RunAMinute();
    EXPECT_EQ(offers, 0);

    ShowOnly(PanelID::MainMenu);
    RunSeconds(1);
    // Exactly one offer arrives although two checks had already passed. The event stays active
    // meanwhile, because expiry alone does not end it.
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(IsEventActive(Easter2020));
}

TEST_F(ThemedEventTest, AnEventThePlayerHasEndedStaysEndedThoughItsEndIsStillAhead) {
    LaunchWith();
    RunSeconds(2);
    ShowOnly(PanelID::MainMenu);
    ASSERT_TRUE(ScheduleEndActiveEvent(Easter2020, false));
    ASSERT_THAT(EventsConcludedDuringThisSession(), ElementsAre(Easter2020));

    // Almost fourteen days are left on the clock, so a check that went by time alone would take
    // the event for a running one.
    RunAMinute();
    ShowOnly(PanelID::MainMenu);
    Update();
    EXPECT_FALSE(IsEventActive(Easter2020));
}

TEST_F(ThemedEventTest, ARunningEventWithoutACoinBonusLeavesTheCoinsAsTheyAre) {
    LaunchWith();
    auto& bonuses = settings->eventCoinMultipliers;
    // A multiplier of 1 changes nothing and serves as the baseline.
    bonuses[static_cast<size_t>(Easter2020)] = 1;
    const float plain = Helpers::GetTotalCoinMultiplier();
    // With a baseline of zero the comparisons below would hold even if the bonus wiped out all
    // coins.
    ASSERT_GT(plain, 0);
    bonuses[static_cast<size_t>(Easter2020)] = 0;
    EXPECT_FLOAT_EQ(Helpers::GetTotalCoinMultiplier(), plain) << "Left at nothing";
    // Cuts the list just before this event's entry, so its index lies one past the last valid one.
    bonuses.resize(static_cast<size_t>(Easter2020));
    EXPECT_FLOAT_EQ(Helpers::GetTotalCoinMultiplier(), plain) << "Not given at all";
}

TEST_F(ThemedEventTest, AGoalsChestWaitsForAScreenAtRest) {
    LaunchWith({{"RaceNumber", 3}});
    RunSeconds(2);
    ShowOnly(PanelID::MainMenu);
    RunSeconds(1);
    const InstanceId id = GoalManager::GetGoalInSlot(GoalRotations::Easter2020, 0);
    GoalInstance& goal = *GoalManager::GetGoalInstance(id);
    // Complete with only the coins claimed, so the chest is what is left to claim.
    goal.complete = true;
    goal.claimedLevel = ClaimedLevel::Coins;

    // Three single frames in which the chest must hold back: during gameplay, under the rewards
    // panel, and with the goals panel only just opened. That last panel is opened without the
    // instant variant, so it needs the second below to come to rest.
    GameManager::state = GameManager::State::Gameplay;
    Update();
    GameManager::state = GameManager::State::Menu;
    UIManager::PanelManager()->EnableScreenInstant(PanelID::Rewards);
    Update();
    ShowOnly(PanelID::Goals);
    Update();
    EXPECT_FALSE(GoalManager::IsGoalClaimed(id));

    RunSeconds(1);
    EXPECT_TRUE(GoalManager::IsGoalClaimed(id));
    EXPECT_EQ(GoalManager::GetGoalRotationProgress(GoalRotations::Easter2020).first, 2);
}

TEST_F(ThemedEventTest, TheStoryFollowsTheGoals) {
    LaunchWith();
    // Calls add up: the loop starts exactly the given number of goals, so the three texts are read
    // after 3, 4 and 5 goals in total. Marking the goal now in the slot as claimed up to its coins
    // gives each reading the same footing.
    const auto advance = [](int goals) {
        while (goals-- > 0) GoalManager::StartNextGoalInSlot(GoalRotations::Easter2020, 0);
        GoalManager::GetGoalInstance(GoalManager::GetGoalInSlot(GoalRotations::Easter2020, 0))->claimedLevel =
            ClaimedLevel::Coins;
        return GetCurrentFlavourTextForGoalChapter(Easter2020);
    };
    EXPECT_EQ(advance(3), LocIDs::Summary_Easter_1);
    EXPECT_EQ(advance(1), LocIDs::Summary_Easter_2);
    EXPECT_EQ(advance(1), LocIDs::Summary_Easter_3);
    EXPECT_EQ(GetCurrentFlavourTextForGoalChapter(StPatricksDay2020), LocIDs::None);
}

TEST_F(ThemedEventTest, LookUpsAndLadders) {
    // Costume b belongs to two events and the first menu art is null, which gives the lookups a
    // duplicate and a gap to deal with.
    WriteResource("Events.yaml", R"(
        eventNames: {Easter2020: Easter}
        eventCostumes: {Easter2020: [a, b], Christmas2020: [b, c]}
        eventMenuArtTemplates: {Easter2020: [~, {name: Egg}]}
        eventCurrencyData:
          Easter2020:
            - {currencyType: EasterEggs, rewards: [{amount: 100, reward: a}, {amount: 250, reward: b}, {amount: 500, reward: c}]})");
    StartEngine();
    settings = Resources::Load<ThemedEventSettings>("Events");

    std::vector<ThemedEventTypes> events;
    EXPECT_TRUE(IsCostumeDefinedAsEventCostume("b", events));
    EXPECT_THAT(events, ElementsAre(Easter2020, Christmas2020));
    EXPECT_THAT(GetCostumesForAllEvents(), ElementsAre("a", "b", "c"));
    // Order follows the events as passed and repeats are dropped: Christmas gives b and c, Easter
    // adds only a, and the second Christmas adds nothing.
    EXPECT_THAT(GetCostumesForEvents(std::array{Christmas2020, Easter2020, Christmas2020}), ElementsAre("b", "c", "a"));
    EXPECT_THAT(GetNameForAllEvents(), ElementsAre(LocIDs::None, LocIDs::Easter));
    EXPECT_EQ(GetMenuArtsForEvent(Easter2020).size(), 1u);
    EXPECT_THAT(GetCostumesForEvent(Default), IsEmpty());

    const auto name = [](const ValueRewardPair* rung) { return rung ? rung->reward : "-"; };
    // Joins current reward, level and next reward into one string, with a dash for a null rung.
    const auto standing = [&](CurrencyTypes type, int amount) {
        return fmt::format("{} {} {}", name(GetCurrentEventReward(type, amount)), GetEventRewardLevel(type, amount),
                           name(GetNextEventReward(type, amount)));
    };
    // A rung is reached at exactly its amount. The level is the index of the next rung, capped at
    // the last: 100 gives 1, 250 gives 2, and 500 stays at 2 though no reward follows.
    for (const auto& [amount, expected] :
         {std::pair(0, "- 0 a"), {100, "a 1 b"}, {249, "a 1 b"}, {250, "b 2 c"}, {500, "c 2 -"}})
        EXPECT_EQ(standing(CurrencyTypes::EasterEggs, amount), expected);
    // A currency without a ladder has level -1, which keeps it apart from level 0, where a ladder
    // exists but no rung is reached.
    EXPECT_EQ(standing(CurrencyTypes::Clovers, 5), "- -1 -");
    // Both bounds are inclusive, so the rungs at 100 and 250 are both returned.
    EXPECT_THAT(GetCurrencyRewards(CurrencyTypes::EasterEggs, 100, 250), ElementsAre("a", "b"));
}

}  // namespace
