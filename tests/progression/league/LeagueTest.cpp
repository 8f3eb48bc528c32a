#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "foundation/ManagersMaster.h"
#include "player/Screens.h"
#include "progression/league/LeagueManager.h"
#include "progression/league/LeagueProgressBar.h"
#include "progression/league/LeagueProgressRewardEntry.h"
#include "support/Game.h"
#include "ui/screens/Bean3DUI.h"

namespace {

struct LeagueTest : GameTest {
    /// The races on the bar, with a star on the one to come.
    static std::string Bar() {
        std::string races;
        for (const Ref<LeagueProgressRewardEntry>& node : LeagueProgressBar::instance->rewardEntries)
            races += node->levelText->text + (node->anim->IsInState("OnIdle_Active") ? "* " : " ");
        return races;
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
    for (const auto [race, league, index] : {std::array{-1, -1, 0}, {0, 0, 0}, {4, 0, 4}, {5, 1, 0}, {24, 2, 9}}) {
        int found = 99;
        EXPECT_EQ(leagues.GetLeagueOfRace(race, found), league) << race;
        EXPECT_EQ(found, index) << race;
    }
    for (const auto& [league, letters] : std::map<int, std::string>{{0, "Z"}, {25, "A"}, {26, "YZ"}, {52, "XZ"}})
        EXPECT_EQ(LeagueManager::LeagueIndexToLetter(league), letters);
}

TEST_F(LeagueTest, AWinRollsTheBarOnAndBringsTheNextObstacle) {
    StartAtHome({{"RaceNumber", 1}});
    EXPECT_EQ(Bar(), "1 2* 3 4 ");
    EXPECT_EQ(ObstaclesOnShow(), std::vector{1});

    bool metTheMenuEarly = false;
    const Subscription watch = playtest.afterFrame.Subscribe(
        [&] { metTheMenuEarly |= IsOpen(PanelID::MainMenu) && !LeagueProgressBar::instance->IsDoneFilling(); });
    Play("career 1");
    EXPECT_FALSE(metTheMenuEarly);
    EXPECT_EQ(Bar(), "2 3* 4 5 ");
    EXPECT_EQ(ObstaclesOnShow(), std::vector{2});
}

TEST_F(LeagueTest, TheBarCopesWithResultsThatHaveBeenCleared) {
    StartAtHome({{"RaceNumber", 4}});
    ASSERT_FALSE(GameManager::lastRaceResults);
    LeagueProgressBar::instance->OnFirstFrame();
    Play("tap Play\nuntil state Gameplay\nhome");
    EXPECT_EQ(Bar(), "4 5* 6 7 ");
}

}  // namespace
