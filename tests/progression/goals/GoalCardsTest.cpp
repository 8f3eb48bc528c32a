/*
 * Plays the game through its screens and checks that goal cards pay, wait, rush and give way to
 * the next goal as they should. The tests drive taps through Play and Hammer, then compare three
 * views of the same goal: its card on the goals screen, its claim level in GoalManager and the
 * player's coin balance. Goals are found by goalId for their instance id, and that id leads to the
 * card. What shows only briefly is caught by an afterFrame subscription that latches flags. The
 * first test runs on the game's own goals, the later ones on settings written before the game
 * starts.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "player/Screens.h"
#include "progression/goals/GoalEntry.h"
#include "progression/goals/GoalManager.h"
#include "progression/goals/UI_Goals.h"
#include "progression/goals/UI_Notifs.h"
#include "progression/inventory/InventoryManager.h"
#include "support/Game.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/UI_Matchmaking.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using States = GoalEntry::States;

int Coins() { return InventoryManager::GetActualCurrency(CurrencyTypes::Coins); }

// Gives a default id when no active goal has this goalId. Tests rely on that through IsValid to
// tell that a goal has left its slot.
InstanceId ActiveGoal(std::string_view goalId) {
    for (const InstanceId& id : GoalManager::GetActiveGoals())
        if (GoalManager::GetGoalInstance(id)->goalId == goalId) return id;
    return {};
}

std::vector<::Ref<GoalEntry>> Cards() { return UI_Goals::instance->goals; }

/// The card of the goal, if the goals screen has one.
GoalEntry* CardOf(const InstanceId& goal) {
    // Cards() hands back a copy of the list, and the pointer returned here does not keep the card
    // alive. Look the card up again after anything that may rebuild the screen.
    for (const ::Ref<GoalEntry>& card : Cards())
        if (card->goalInst->instanceId == goal) return card.Get();
    return nullptr;
}

bool IsBannerShown() {
    const SceneObject& banner = *UI_Notifs::Instance->goalNotifPanel;
    return banner.IsActiveInHierarchy() && banner.Get<CanvasGroup>().alpha > 0.9f;
}

/// Records each claim as it is made.
struct Claims {
    std::vector<std::pair<InstanceId, ClaimedLevel>> made;
    // The callback holds a pointer to this object, so a Claims must stay where it was made: a copy
    // would go on writing to the first one. The list is declared before the listener so that it
    // exists by the time a claim can arrive.
    Subscription listener = GoalManager::onGoalClaimed.Subscribe(
        [this](InstanceId goal, ClaimedLevel level) { made.emplace_back(goal, level); });
};

using GoalCardsTest = GameTest;

TEST_F(GoalCardsTest, AGoalIsCompletedInARaceThenClaimedRushedAndReplaced) {
    StartAtHome({{"RaceNumber", 3}, {"GoalSlotsUnlocked", 3}});
    Play("tap Goals");  // Only goals that have been seen on an unlocked card progress.
    const InstanceId tracks = ActiveGoal("tracks_0");
    ASSERT_TRUE(CardOf(tracks) && CardOf(tracks)->isUnlocked);
    // The event's card above holds a Claim too, whatever eggs the race brings.
    GoalManager::CompleteGoal(ActiveGoal("easter_0"));

    // Play returns only when its script is over, by which time the banner has come and gone, so
    // each frame is looked at and the findings are kept in flags. A negative resultsSince means
    // that the results are not open.
    bool bannerShown = false, bannerOverResults = false;
    float resultsSince = -1;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        const bool shown = IsBannerShown() && IsShown("Clear 3 tracks");
        bannerShown |= shown;
        if (!IsOpen(PanelID::EOR))
            resultsSince = -1;
        else if (resultsSince < 0)
            resultsSince = Time::Now();
        // The banner has half a second to leave after the results open. If they open at 10.0, a
        // banner at 10.4 is tolerated and one at 10.6 sets the flag.
        bannerOverResults |= shown && resultsSince >= 0 && Time::Now() - resultsSince > 0.5f;
    });
    Play("tap Back\ncareer 1");
    EXPECT_TRUE(bannerShown);
    EXPECT_FALSE(bannerOverResults) << "The results' heading is where it hangs";
    EXPECT_FALSE(IsBannerShown()) << "It went again by itself";

    Claims claims;
    Play("tap Goals");
    ASSERT_EQ(CardOf(tracks)->state, States::CoinClaim);
    int coins = Coins();
    Hammer("Claim", 0.5f, 1);  // The first is the event's.
    // Half a second of taps pays the 100 coins once. The card then turns to Opening, where further
    // taps find no claim.
    EXPECT_EQ(Coins(), coins + 100);
    ASSERT_EQ(CardOf(tracks)->state, States::Opening);
    EXPECT_TRUE(IsShown("Opening...")) << "Not the name of an event";

    // The cost is read before the rush, since it belongs to an opening that the rush ends.
    const int cost = GoalManager::GetRushCost(tracks);
    EXPECT_GE(cost, 1);
    coins = Coins();
    Hammer("Rush", 1.5f);
    ASSERT_TRUE(IsOpen(PanelID::Rewards));
    // Takes the rush off the old balance to leave what the chest paid. With 500 coins, a cost of
    // 20 and 540 at the end, that is 540 - 480 = 60.
    const int chestCoins = InventoryManager::GetActualCurrency(CurrencyTypes::Coins) - (coins - cost);
    EXPECT_GE(chestCoins, 50) << "The rush was paid once, and the chest's coins came with it";
    EXPECT_THAT(claims.made, ElementsAre(Pair(tracks, ClaimedLevel::Coins), Pair(tracks, ClaimedLevel::Chest)));

    Play("tap Open\ntap Collect");
    ASSERT_TRUE(RunUntil([] { return IsOpen(PanelID::Goals) && !IsOpen(PanelID::Rewards); }));
    const InstanceId next = ActiveGoal("speed_0");  // The next of the rotation, in the slot that was freed.
    EXPECT_TRUE(CardOf(next) && !CardOf(tracks));
    // Collecting shows what was already paid, so it must not add a third claim.
    EXPECT_EQ(claims.made.size(), 2);
}

/// Goals of our own, each worth a known amount, and a rush that costs a coin a minute.
struct OwnGoalCardsTest : GameTest {
    // The file has to be written before Start launches the game, which then finds these goals. The
    // amounts are chosen to meet: slow pays 298 coins, while its 300 minutes of opening cost 299
    // to rush just after they begin, one coin too many. An openTime of 0 lets air go straight from
    // its first claim to its chest, and shove needs one minute.
    OwnGoalCardsTest() {
        WriteResource("GoalSettings.yaml", R"(
            rushCostPerMinute: 1
            goals:
              - {goalId: slow, type: CompleteTrack, reqValue: 2, currencyAmount: 298, openTime: 300, rushable: true,
                 description: Des_Track, icon: UI/Icons/Flag}
              - {goalId: air, type: AirTime, sessionSetting: AtOnce, reqValue: 5.25, openTime: 0, rewardId: bundle_goal,
                 description: Des_Air, icon: UI/Icons/Clock}
              - {goalId: shove, type: PushBean, reqValue: 3, description: Des_PushBean, icon: UI/Icons/Power,
                 currencyAmount: 0, openTime: 1, rewardId: bundle_goal}
              - {goalId: next, type: NearMiss, reqValue: 3, description: Des_NearMiss, icon: UI/Icons/Shield}
              - {goalId: eggs, type: CollectCoins, eventTypeModifier: Easter2020, claimCurrency: EasterEggs,
                 reqValue: 10, description: Des_Coins_Easter, flavourText: FlavourText_Easter_0, icon: UI/Icons/Egg}
            rotations:
              - {rotation: Default, enabledByDefault: true, goals: [slow, air, shove, next],
                 goalEntryTemplate: UI/Goals/Card, goalEntryMatchmakingTemplate: UI/Goals/LobbyCard}
              - {rotation: Easter2020, concurrentGoals: 1, goals: [eggs], goalEntryTemplate: UI/Goals/EventCard,
                 goalEntryPregameTemplate: UI/Goals/ChallengeCard})");
    }

    // Starts from no coins so that balances can be compared exactly. The ids exist only once the
    // game has started, and next is left out because it is not active until another goal frees its
    // slot.
    void Start(int slots) {
        StartAtHome({{"RaceNumber", 3}, {"PlayerCurrency_Coins", 0}, {"GoalSlotsUnlocked", slots}});
        slow = ActiveGoal("slow");
        air = ActiveGoal("air");
        shove = ActiveGoal("shove");
    }

    InstanceId slow, air, shove;
};

// The store opens under the finger that rushed: a second tap there must find nothing that pays or plays an advert.
struct OwnGoalCardsOnScreen : OwnGoalCardsTest, WithParamInterface<glm::ivec2> {};
// Each size becomes part of the test's name, as in 540x1080, so a failure tells its screen.
INSTANTIATE_TEST_SUITE_P(Screens, OwnGoalCardsOnScreen,
                         Values(glm::ivec2(540, 1080), glm::ivec2(540, 1170), glm::ivec2(540, 1200),
                                glm::ivec2(540, 1260), glm::ivec2(810, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_P(OwnGoalCardsOnScreen, TooFewCoinsNeverCostACoinAndExactlyEnoughRushesOnce) {
    // The size is set before the game starts, so the screens are first laid out for it.
    device.size = GetParam();
    Start(4);
    Play("tap Goals");
    GoalManager::ProgressGoal(slow, 2, false);
    Hammer("Claim", 0.5f);
    ASSERT_EQ(Coins(), 298);
    ASSERT_EQ(GoalManager::GetRushCost(slow), 299);
    EXPECT_EQ(CardOf(slow)->rushOrSkipCostText->color, CardOf(slow)->unaffordableRushOrSkipCostColour);

    // The taps go on for a second, well after the store has replaced the goals screen. The
    // unchanged 298 coins and claim level show that neither the failed rush nor the stray taps did
    // anything.
    Hammer("Rush", 1);
    EXPECT_TRUE(IsOpen(PanelID::Store) && !IsOpen(PanelID::Goals));
    EXPECT_EQ(Coins(), 298);
    EXPECT_EQ(GoalManager::GetGoalClaimLevel(slow), ClaimedLevel::Coins);

    // Recording starts after the coin claim, so the chest is the one claim expected below.
    Claims claims;
    // One minute less to wait brings the cost from 299 to 298, exactly the balance. This checks
    // that an equal amount is enough.
    PassMinutes(1);
    Play("tap Back\ntap Goals");
    ASSERT_EQ(GoalManager::GetRushCost(slow), 298);
    EXPECT_EQ(CardOf(slow)->rushOrSkipCostText->color, CardOf(slow)->affordableRushOrSkipCostColour);
    Hammer("Rush", 1.5f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(claims.made, ElementsAre(Pair(slow, ClaimedLevel::Chest)));
    // With no rewardId, slow has an empty chest. The rush therefore claims it and frees the slot
    // without a rewards screen in between.
    EXPECT_TRUE(ActiveGoal("next").IsValid() && !ActiveGoal("slow").IsValid());
    EXPECT_TRUE(IsOpen(PanelID::Goals)) << "A chest that holds nothing is not shown";
}

TEST_F(OwnGoalCardsTest, ACardShowsWhereItsGoalStands) {
    Start(1);
    Play("tap Goals");
    ASSERT_EQ(Cards().size(), 2) << "One unlocked slot, and the next";
    EXPECT_TRUE(Cards()[0]->isUnlocked && !Cards()[1]->isUnlocked);
    EXPECT_TRUE(IsShown("Goal slot 2") && IsShown("Unlocks at race 2"));
    EXPECT_TRUE(IsShown("All his eggs. One basket.") && IsShown("1 / 1")) << "The event's goal comes first";
    EXPECT_FALSE(GoalManager::GetGoalInstance(slow)->isUnlocked) << "So the first plain goal waits";

    Play("tap Back");
    PrefsValueHandler::SetInt("GoalSlotsUnlocked", 4);
    // The new slots must be seen on the screen once before the progress below, or air and shove
    // would not count it.
    Play("tap Goals\ntap Back");
    // The goal air must be done at once, so a later attempt replaces a smaller one instead of
    // adding to it: 2.4 and then 3 shows 3, where a sum of 5.4 would have completed the goal.
    for (const auto& [goal, progress, shown] :
         {std::tuple{air, 2.4f, "2.4/5.25"}, {air, 3.f, "3/5.25"}, {shove, 3.f, "3/3"}}) {
        GoalManager::ProgressGoal(goal, progress, false);
        Play("tap Goals");
        EXPECT_TRUE(IsShown(shown)) << shown;
        Play("tap Back");
    }
    Play("tap Goals");
    EXPECT_EQ(CardOf(shove)->state, States::CoinClaim);

    // Neither a goal under way nor one that is opening has anything to claim.
    Play("tap Claim");
    ASSERT_EQ(CardOf(shove)->state, States::Opening);
    // Selecting a card must leave its claim level as it was: None for air, which is incomplete,
    // and Coins for shove, whose chest is still shut.
    for (const InstanceId& goal : {air, shove}) {
        CardOf(goal)->Select();
        EXPECT_EQ(GoalManager::GetGoalClaimLevel(goal), goal == air ? ClaimedLevel::None : ClaimedLevel::Coins);
    }

    // A card made after the opening has ended is ready at once.
    Play("tap Back");
    // Two minutes outlast the one that shove needs, and they pass while the goals screen is
    // closed.
    PassMinutes(2);
    Play("tap Goals");
    EXPECT_EQ(CardOf(shove)->state, States::ChestClaim);
    Play("tap Open");
    EXPECT_TRUE(IsOpen(PanelID::Rewards));
}

TEST_F(OwnGoalCardsTest, EveryStateOfACardIsLegibleInEveryLanguage) {
    Start(3);
    Play("tap Goals");
    // With three slots for the event, slow and air, this and the claims below bring out a goal
    // under way, a claim, an opening, a ready chest and a locked card.
    for (const InstanceId& goal : {slow, air}) GoalManager::CompleteGoal(goal);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsBannerShown());
    ExpectLegibleInEveryLanguage();

    // The first tap turns the Claim of slow into an opening, so the second finds the one of air.
    Play("tap Claim\ntap Claim");
    ASSERT_EQ(CardOf(slow)->state, States::Opening);
    ASSERT_EQ(CardOf(air)->state, States::ChestClaim);
    EXPECT_TRUE(IsShown("5.25/5.25"));
    EXPECT_FALSE(CardOf(shove)->isUnlocked);
    ExpectLegibleInEveryLanguage();
}

TEST_F(OwnGoalCardsTest, ALobbyWithNoGoalLeftTeachesNoVeteranToRun) {
    Start(1);
    Play("tap Goals\ntap Back");
    // The single slot is held by the event's goal, so completing what is incomplete leaves the
    // lobby nothing to show.
    for (const InstanceId& goal : GoalManager::GetIncompleteActiveGoals()) GoalManager::CompleteGoal(goal);
    ASSERT_TRUE(GoalManager::GetIncompleteActiveGoals().empty());
    Play("tap Play");
    EXPECT_TRUE(IsOpen(PanelID::Matchmaking));
    EXPECT_FALSE(PanelManager::Instance->Get<UI_Matchmaking>(PanelID::Matchmaking).tip->IsActiveInHierarchy());
}

TEST_F(OwnGoalCardsTest, TheLobbyAndTheStartOfARoundShowTheGoals) {
    Start(4);
    Play("tap Goals\ntap Back\ntap Play");
    std::set<std::string> lobby;
    bool showsTip = false;
    // The lobby has closed by the time Play returns, so its cards and tip are gathered frame by
    // frame while it is open. Cards without a goal are passed over before their goalId is read.
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        if (!IsOpen(PanelID::Matchmaking)) return;
        showsTip |= PanelManager::Instance->Get<UI_Matchmaking>(PanelID::Matchmaking).tip->IsActiveInHierarchy();
        for (const ::Ref<GoalEntry>& card : Scene::FindAll<GoalEntry>())
            if (card->goalInst && card->Owner().IsActiveInHierarchy()) lobby.insert(card->goalInst->goalId);
    });
    Play("until screen SOR");
    EXPECT_THAT(lobby, IsSupersetOf({"eggs", "slow"}));
    EXPECT_FALSE(showsTip) << "The goals have the carousel's place";

    EXPECT_TRUE(IsShown("All his eggs. One basket.")) << "The event's goal, before the countdown";
    ExpectLegibleTexts();
    // Gives an empty Ref when no active card has a flavour text, hence the assertion before it is
    // used.
    const auto challenge = [] {
        for (const ::Ref<GoalEntry>& card : Scene::FindAll<GoalEntry>())
            if (card->Owner().IsActiveInHierarchy() && card->eventFlavourText) return card;
        return ::Ref<GoalEntry>();
    };
    ASSERT_TRUE(challenge());
    RunSeconds(3);
    // The card fades to nothing but stays active. Were it switched off, challenge() would no
    // longer find it.
    EXPECT_EQ(challenge()->Owner().Get<CanvasGroup>().alpha, 0) << "It has bowed out for the countdown";
}

}  // namespace
