#include "engine/resources/Template.h"
#include "foundation/ManagersMaster.h"
#include "player/Courses.h"
#include "race/obstacles/PhysicsAnim.h"
#include "race/stages/Level.h"
#include "race/stages/LevelManager.h"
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

/// Where the path crosses the line at this z.
float XAt(const AIPath& path, float z) {
    const auto beyond = std::ranges::find_if(path.path, [&](Vec2 point) { return point.y >= z; });
    if (beyond == path.path.begin() || beyond == path.path.end()) return path.path.front().x;
    const Vec2 from = *(beyond - 1), to = *beyond;
    return glm::mix(from.x, to.x, (z - from.y) / (to.y - from.y));
}

using NarrowLaneTest = GameTest;

// A bot that lags far ahead of the player is slow and careless, and on a lane this narrow a hammer knocks it over
// the kerb, back to the start, again and again.
TEST_F(NarrowLaneTest, EveryBotPassesEachHammerOnTheKerbAcrossFromIt) {
    constexpr float kClearance = 0.95f + 0.4f;  // The hammer's head and a bean, side by side.
    StartAtHome();
    StartRoundOn(playtest, {"Stages/AnvilAlley", 0});
    const Level& stage = *ManagersMaster::LevelManager()->spawnedLevel;
    const std::vector<Ref<PhysicsAnim>> hammers = stage.Owner().FindAllInChildren<PhysicsAnim>();
    ASSERT_EQ(hammers.size(), 5u);
    for (const Ref<PhysicsAnim> hammer : hammers) {
        const Vec3 head = hammer->Owner().FindChild("Mark")->Position();
        for (size_t i = 0; i < stage.paths.size(); ++i)
            EXPECT_GT(std::abs(XAt(stage.paths[i], head.z) - head.x), kClearance) << "Path " << i << " at z " << head.z;
    }
}

}  // namespace
