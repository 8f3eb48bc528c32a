#include "engine/resources/Template.h"
#include "player/Courses.h"
#include "support/Game.h"
#include "ui/screens/Bean3DUI.h"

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

/// Whether the template, or any that it is built from, is an obstacle whose name begins the given one.
bool Holds(const Template& stage, const std::string& obstacle) {
    return std::ranges::any_of(stage.Nested(), [&](const AssetRef<Template>& part) {
        const std::string_view path = part->resourcePath;
        return (path.starts_with("Obstacles/") && obstacle.starts_with(path.substr(path.find('/') + 1))) ||
               Holds(*part, obstacle);
    });
}

using StageOrderTest = GameTest;

TEST_F(StageOrderTest, EachObstacleFirstComesInTheRaceThatTheMenuAnnounces) {
    StartAtHome();
    const std::vector<Course> courses = AllCourses(playtest);
    const std::span upcoming(Bean3DUI::instance->upcomingObstacles);
    for (const auto& [art, unlockLevel] : upcoming.first(upcoming.size() - 1)) {  // The last is the trophy.
        const std::string& obstacle = art->name;
        const auto first = std::ranges::find_if(
            courses, [&](const Course& course) { return Holds(*Resources::Load<Template>(course.stage), obstacle); });
        ASSERT_NE(first, courses.end()) << obstacle << " is in no stage";
        EXPECT_EQ(first->race, unlockLevel) << obstacle << " first comes in " << first->stage;
    }
}

}  // namespace
