#include "player/Courses.h"
#include "support/Game.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kShares = 4;  // The stages are dealt out to this many processes.

struct StagesTest : GameTest, testing::WithParamInterface<int> {};

TEST_P(StagesTest, AFullFieldGetsHomeInGoodTime) {
    StartAtHome();
    const std::vector<Course> courses = AllCourses(playtest);
    int raced = 0, withStuns = 0;
    float botsInView = 0;
    for (int i = GetParam(); i < std::ssize(courses); i += kShares, ++raced) {
        const Json result = RaceCourse(playtest, courses[i]);
        SCOPED_TRACE(result.dump());
        EXPECT_GE(result["finishers"], 4);
        // A lucky run may beat the 15 s that a stage usually takes.
        EXPECT_GT(result["seconds"], 13);
        EXPECT_LT(result["seconds"], 35);
        EXPECT_LT(result["longestStall"], 8);
        EXPECT_EQ(result["escapes"], 0);
        withStuns += result["stuns"] > 0;
        botsInView += result["botsInView"].get<float>();
    }
    EXPECT_GT(withStuns, raced / 2);
    EXPECT_GT(botsInView / raced, 1.5f) << "the player runs alone";
}

INSTANTIATE_TEST_SUITE_P(Share, StagesTest, testing::Range(0, kShares));

}  // namespace
