/*
 * Follows the league bar on the home screen from race to race and checks that each win is paid
 * there once, before the menu opens. LeagueTest turns what is on screen into plain values: the bar
 * as a string, the obstacles as levels and the shop as a list of prices. The tests win races
 * through Play and compare those values with the race number. A subscription to each frame watches
 * for a menu that opens too soon or a prize that comes from elsewhere, since both may be over when
 * Play returns.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/ManagersMaster.h"
#include "player/Career.h"
#include "player/Driver.h"
#include "player/Screens.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/LeagueManager.h"
#include "progression/league/LeagueProgressBar.h"
#include "progression/league/LeagueProgressRewardEntry.h"
#include "progression/training/UpgradeButton.h"
#include "progression/training/UpgradeManager.h"
#include "support/Game.h"
#include "ui/screens/Bean3DUI.h"

#include <numeric>

namespace {

struct LeagueTest : GameTest {
    /// The races on the bar, with a star on the one to come.
    static std::string Bar() {
        // Each node adds a space after itself, so expected strings end in one, as in "1 2* 3 4 ".
        std::string races;
        for (const Ref<LeagueProgressRewardEntry>& node : LeagueProgressBar::instance->rewardEntries)
            races += node->levelText->text + (node->anim->IsInState("OnIdle_Active") ? "* " : " ");
        return races;
    }

    static int Coins() { return InventoryManager::GetActualCurrency(CurrencyTypes::Coins); }

    static int ItemsOwned() {
        // Bundles are left out so that the count rises only for single items.
        return std::ranges::count_if(InventoryManager::costumeData->GetAllItems(),
                                     [](const Cosmetic* item) { return item->isOwned && !item->IsBundle(); });
    }

    /// The prices of what the player could buy with coins now, the next sublevel of training among them.
    static std::vector<int> PricesOnOffer() {
        std::vector<int> prices;
        for (const Cosmetic* item : InventoryManager::costumeData->GetAllItems())
            if (!item->isOwned && item->unlockType == UnlockTypes::IAP) prices.push_back(item->price);
        const bool canTrain =
            GameManager::raceNumber >= Scene::FindAll<UpgradeButton>().at(0)->raceNumberToUnlockTraining;
        // Adds the cost of each sublevel that is left, not just the next: with 2 of 5 bought,
        // those of 2, 3 and 4. The cheapest price and the sum of all prices are both taken from
        // this list. Before training unlocks the loop adds nothing.
        for (int sublevel = UpgradeManager::GetTotalPurchasedSublevels("Player");
             canTrain && sublevel < UpgradeManager::GetMaxSublevelTotal(); ++sublevel)
            prices.push_back(UpgradeManager::GetSublevelCost(sublevel));
        return prices;
    }

    static std::vector<int> ObstaclesOnShow() {
        std::vector<int> levels;
        for (const auto& [art, unlockLevel] : Bean3DUI::instance->upcomingObstacles)
            if (art->IsActiveInHierarchy()) levels.push_back(unlockLevel);
        return levels;
    }
};

TEST_F(EngineTest, LeaguesAreLetteredFromZAndTheLastLengthRepeats) {
    const LeagueManager& leagues = Place("LeagueManager: {racesPerLeague: [5, 10]}").Get<LeagueManager>();
    // Lengths of 5 and 10 give league 0 the races 0 to 4 and league 1 the races 5 to 14. The 10
    // then repeats for races 15 to 24, so race 24 is the tenth of league 2, index 9. A negative
    // race belongs to no league.
    for (const auto [race, league, index] : {std::array{-1, -1, 0}, {0, 0, 0}, {4, 0, 4}, {5, 1, 0}, {24, 2, 9}}) {
        // Starts at a value that no case expects, so an index left unwritten is noticed.
        int found = 99;
        EXPECT_EQ(leagues.GetLeagueOfRace(race, found), league) << race;
        EXPECT_EQ(found, index) << race;
    }
    // Letters run backwards in base 26, and the leading letter starts at Y for one: 26 is one and
    // zero, YZ, and 52 is two and zero, XZ.
    for (const auto& [league, letters] : std::map<int, std::string>{{0, "Z"}, {25, "A"}, {26, "YZ"}, {52, "XZ"}})
        EXPECT_EQ(LeagueManager::LeagueIndexToLetter(league), letters);
}

TEST_F(LeagueTest, AWinRollsTheBarOnAndBringsTheNextObstacle) {
    StartAtHome({{"RaceNumber", 1}});
    EXPECT_EQ(Bar(), "1 2* 3 4 ");
    EXPECT_EQ(ObstaclesOnShow(), std::vector{1});

    bool metTheMenuEarly = false;
    // Once set, the flag stays set, so a single frame of the menu over a bar that is still filling
    // fails the test.
    const Subscription watch = playtest.afterFrame.Subscribe(
        [&] { metTheMenuEarly |= IsOpen(PanelID::MainMenu) && !LeagueProgressBar::instance->IsDoneFilling(); });
    Play("career 1");
    EXPECT_FALSE(metTheMenuEarly);
    EXPECT_EQ(Bar(), "2 3* 4 5 ");
    EXPECT_EQ(ObstaclesOnShow(), std::vector{2});
}

// A player who never spends: each win is paid on the bar, brings something new at least every second race, and
// leaves coins something to buy.
TEST_F(LeagueTest, ThirtyWinsInARowArePaidOnTheBarOnTheWayHome) {
    StartAtHome();
    int prizesShown = 0;
    bool wasShown = false, metTheMenuEarly = false;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        const bool isShown = IsOpen(PanelID::Rewards);
        // Counts the moment when the rewards open, not the frames they stay open, so a prize shown
        // for several seconds is one prize.
        if (isShown && !wasShown) {
            ++prizesShown;
            EXPECT_FALSE(LeagueProgressBar::instance->IsDoneFilling()) << "A prize that the bar did not give";
        }
        wasShown = isShown;
        metTheMenuEarly |= IsOpen(PanelID::MainMenu) && !LeagueProgressBar::instance->IsDoneFilling();
    });

    int lastNews = 0;
    for (int race = 1; race <= 30; ++race) {
        SCOPED_TRACE(fmt::format("race {}", race));
        const int coins = Coins(), items = ItemsOwned();
        prizesShown = 0;
        Play("career 1");

        // The rest of the loop compares with this race number, so a race that was not won ends the
        // test here.
        ASSERT_EQ(GameManager::raceNumber, race);
        EXPECT_EQ(prizesShown, 1);
        EXPECT_FALSE(metTheMenuEarly);
        EXPECT_EQ(Bar(), fmt::format("{} {}* {} {} ", race, race + 1, race + 2, race + 3));
        EXPECT_GT(Coins(), coins);
        if (ItemsOwned() > items) lastNews = race;
        // With lastNews at 0, race 1 may bring nothing, but race 2 then must, as 2 - 0 is more
        // than 1.
        EXPECT_LE(race - lastNews, 1) << "Nothing new for two races";

        const std::vector<int> prices = PricesOnOffer();
        ASSERT_FALSE(prices.empty());
        EXPECT_LE(std::ranges::min(prices), Coins()) << "Nothing to buy";
        // The 0LL makes the sum run in a wider type than the int prices.
        EXPECT_GT(std::reduce(prices.begin(), prices.end(), 0LL), Coins()) << "Coins to spare after buying it all";
    }
}

TEST_F(LeagueTest, APrizeOnTheBarIsPaidOnceHoweverFastTheTaps) {
    StartAtHome({{"RaceNumber", 1}});
    // The race number moves on only with a win, so a lost race is driven again.
    while (GameManager::raceNumber == 1) {
        GoToNextRound(playtest);
        Drive(playtest);
    }
    // Looks four times a second for up to a minute, tapping on through the results. It stops at
    // the rewards screen without touching it, which the play script would have tapped through.
    for (int glances = 0; !IsOpen(PanelID::Rewards); ++glances) {
        ASSERT_LT(glances, 240) << "The prize never came";
        for (const char* onward : {"Continue", "Next"})
            if (CanTap(onward)) Tap(playtest, onward);
        RunSeconds(0.25f);
    }

    // The prize is already in the balance when its screen opens. Coins and items must therefore be
    // the same after all the tapping, and the counter must have caught up with them.
    const int coins = Coins(), items = ItemsOwned();
    Hammer("Open", 4);
    Hammer("Collect", 1);
    Play("home");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(InventoryManager::GetVisualCurrency(CurrencyTypes::Coins), coins);
    EXPECT_EQ(ItemsOwned(), items);
    EXPECT_EQ(Bar(), "2 3* 4 5 ");
}

TEST_F(LeagueTest, TheBarCopesWithResultsThatHaveBeenCleared) {
    StartAtHome({{"RaceNumber", 4}});
    ASSERT_FALSE(GameManager::lastRaceResults);
    // Runs the bar's first frame again by hand with no results to read. Leaving a race halfway
    // then brings the player home with the same race number, so the bar must not move.
    LeagueProgressBar::instance->OnFirstFrame();
    Play("tap Play\nuntil state Gameplay\nhome");
    EXPECT_EQ(Bar(), "4 5* 6 7 ");
}

}  // namespace
