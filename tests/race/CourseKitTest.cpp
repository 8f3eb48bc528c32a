/*
 * Builds trial stages out of course pieces and races on them, to check that the pieces fit
 * together and that their edges behave. RaceOn writes a stage resource and starts a round on it;
 * the tests then drive the player and look at the time taken or at the place where it fell.
 */
#include "foundation/ManagersMaster.h"
#include "player/Courses.h"
#include "player/Driver.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "support/Game.h"

namespace {

struct Piece {
    const char* name;
    Vec3 span;  ///< From its near end to its far end.
};

struct CourseKitTest : GameTest {
    /// Lays the pieces end to end, with a path down their middle, and starts a round on them.
    void RaceOn(std::initializer_list<Piece> pieces) {
        // The first piece starts 8 metres on, and the path has a point at 0 and at 8 to lead up to
        // it. Spans of 16, 16 and 18 then put near ends at 8, 24 and 40, and the last far end at
        // 58.
        Vec3 end(0, 0, 8);
        std::string path = "[0, 0], [0, 8]", children;
        for (const auto& [name, span] : pieces) {
            children += fmt::format("{{from: Course/{}, at: [{}, {}, {}]}}, ", name, end.x, end.y, end.z);
            // A piece is placed at its near end, so the end may move on only after the child is
            // written.
            end += span;
            path += fmt::format(", [{}, {}]", end.x, end.z);
        }
        WriteResource("Stages/Trial.yaml",
                      fmt::format("{{from: Course/Stage, Level: {{paths: [[{}]]}}, children: [{}]}}", path, children));
        StartAtHome();
        StartRoundOn(playtest, {"Stages/Trial", 0});
    }
};

TEST_F(CourseKitTest, ThePiecesJoinWithoutASnag) {
    // Sideways and upward spans cancel out, -4 with 4 and 2 with -2, so the finish lies at x = 0
    // and y = 0 again.
    RaceOn({{"StraightUp", {0, 2, 8}},
            {"StraightLeft", {-4, 0, 12}},
            {"Round", {0, 0, 12}},
            {"StraightToWide", {0, 0, 8}},
            {"WideDown", {0, -2, 8}},
            {"WideToStraight", {0, 0, 8}},
            {"StraightToNarrow", {0, 0, 8}},
            {"NarrowRight", {4, 0, 12}},
            {"NarrowDown", {0, -2, 8}},
            {"NarrowUp", {0, 2, 8}},
            {"NarrowToStraight", {0, 0, 8}},
            {"Deck8", {0, 0, 8}},
            {"Finish", {0, 0, 18}}});
    // Alone, so that any time lost is the track's doing.
    for (const Ref<Character> racer : Character::activeCharacters)
        if (!racer->isPlayer()) racer->Owner().SetActive(false);

    const float start = Time::Now();
    Drive(playtest);
    EXPECT_EQ(GameManager::state, GameManager::State::EOR);
    EXPECT_LT(Time::Now() - start, 118 / 6.0f);
}

TEST_F(CourseKitTest, AKerbHoldsARunnerAndAnOpenEdgeDoesNot) {
    RaceOn({{"Straight16", {0, 0, 16}}, {"Deck16", {0, 0, 16}}, {"Finish", {0, 0, 18}}});
    const Player& player = *ManagersMaster::Player;
    Driver driver(playtest);
    // Steers to the side in each frame, then tests for the fall.
    ASSERT_TRUE(playtest.WaitUntil([&] { return driver.Drag(0.7f), player.state == Character::State::Dead; }, 15));
    // The deck runs from 24 to 40. A fall before 24 would mean that the kerb of Straight16 had let
    // the runner through.
    EXPECT_GT(player.position.z, 24);
    EXPECT_LT(player.position.z, 40);
}

}  // namespace
