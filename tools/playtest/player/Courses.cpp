/*
 * Runs timed races on chosen stages and turns each into one line of figures. The `courses` command
 * takes its stages from AllCourses and hands them one at a time to RaceCourse. That starts the
 * round through StartRoundOn, then lets a Driver play while a RoundWatch keeps the score, until
 * Summarise boils the watch down to JSON. The round has to be running before the watch and the
 * driver are made.
 */
#include "Courses.h"

#include "Career.h"
#include "Command.h"
#include "Driver.h"
#include "RoundWatch.h"
#include "engine/render/Rendering.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/racers/BotManager.h"
#include "race/racers/Player.h"
#include "race/stages/LevelManager.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float kTimeLimit = 90;
constexpr float kSecondsBetweenShots = 3;

// A bot that never finishes counts as finishing at the time limit, and an unfinished player at the
// time on the watch. With the best bot at 40.25 s and the player at 42.5 s, `seconds` is 40.25 and
// `lead` is -2.25, negative because the player was beaten.
Json Summarise(const std::string& stage, const RoundWatch& watch) {
    const RoundWatch::Racer& player = watch.OfPlayer();
    float bestBot = kTimeLimit, longestStall = 0, secondsInView = 0;
    int stuns = 0, deaths = 0, escapes = 0;
    for (const RoundWatch::Racer& racer : watch.racers) {
        longestStall = std::max(longestStall, racer.longestStall);
        stuns += racer.stuns;
        deaths += racer.deaths;
        escapes += racer.leftTheWorld;
        // Told apart by address, so OfPlayer has to return the element of `racers` itself. Stalls,
        // stuns, deaths and escapes above include the player; what follows is for bots alone.
        if (&racer == &player) continue;
        bestBot = std::min(bestBot, racer.finishSeconds.value_or(kTimeLimit));
        secondsInView += racer.secondsInView;
    }
    const float playerSeconds = player.finishSeconds.value_or(watch.Seconds());
    return {{"stage", stage},
            {"seconds", Rounded(std::min(bestBot, playerSeconds))},
            {"finishers", watch.Finishers()},
            {"stuns", stuns},
            {"deaths", deaths},
            {"longestStall", Rounded(longestStall)},
            {"escapes", escapes},
            {"botsInView", Rounded(secondsInView / playerSeconds)},
            {"placement", player.bean->placement},
            {"lead", Rounded(bestBot - playerSeconds)},
            {"playerStuns", player.stuns},
            {"playerDeaths", player.deaths}};
}

const Command coursesCommand("courses", [](Playtest& playtest, Arguments& arguments) {
    enum class Word { Only, Forward, Shots };
    std::string only;
    CourseOptions options;
    while (!arguments.IsEmpty()) {
        switch (arguments.Member<Word>()) {
        case Word::Only: only = arguments.Word(); break;
        case Word::Forward: options.holdsForward = true; break;
        case Word::Shots: options.shots = arguments.Word(); break;
        }
    }
    // With no `only` word the filter is empty, and an empty string is found in every path, so all
    // courses run.
    for (const Course& course : AllCourses(playtest))
        if (course.stage.find(only) != course.stage.npos) Playtest::Print(RaceCourse(playtest, course, options));
});

}  // namespace

std::vector<Course> AllCourses(Playtest& playtest) {
    AwaitGameScene(playtest);
    std::vector<Course> courses;
    const LevelManager& manager = *ManagersMaster::LevelManager();
    // Races are walked in order and a known stage is skipped, so one used in races 0 and 3 is
    // listed once, with race 0. StartRoundOn takes difficulty and palette from that number.
    for (int race = 0; race < manager.RacesCount(); ++race)
        for (const std::string& stage : manager.levels[race].regularStages)
            if (!std::ranges::count(courses, stage, &Course::stage)) courses.push_back({stage, race});
    return courses;
}

void StartRoundOn(Playtest& playtest, const Course& course) {
    if (GameManager::state == GameManager::State::Menu) GoToNextRound(playtest);
    playtest.Wait(1);  // The countdown cannot begin again while its screen is still closing.

    LevelManager& manager = *ManagersMaster::LevelManager();
    BotManager& bots = *ManagersMaster::BotManager();
    // For the length of the reset the level list holds a single race, made of this stage repeated
    // once per initial bot. The real list goes back before the next round is started.
    const auto races = std::exchange(manager.levels, {{std::vector(bots.initialNumberOfBots, course.stage)}});
    // Race 0 gets difficulty 0, and race 3 gets three steps of the increase.
    bots.difficulty = course.race * bots.difficultyIncreasePerWin;
    manager.RemoveTracks();
    GameManager::ResetRace();
    manager.levels = races;
    ManagersMaster::ColourManager()->SelectPalette(course.race);
    GoToNextRound(playtest);
}

Json RaceCourse(Playtest& playtest, const Course& course, const CourseOptions& options) {
    StartRoundOn(playtest, course);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. The
    // result also goes into picture file names.
    const std::string stage = course.stage.substr(course.stage.rfind('/') + 1);
    const RoundWatch watch(playtest);
    Driver driver(playtest);

    int shots = 0, drawCalls = 0;
    while (GameManager::shouldUpdateGame() && watch.Finishers() < std::ssize(watch.racers) &&
           watch.Seconds() < kTimeLimit) {
        // The finger comes up once the player is home, but frames go on so that the bots can
        // finish and be timed.
        if (ManagersMaster::Player->hasFinished) {
            driver.Lift();
        } else {
            options.holdsForward ? driver.Drag(0) : driver.Steer();
            // Pictures fall due at 1.5 s, 4.5 s, 7.5 s and so on, numbered from 01, until the
            // player finishes.
            if (!options.shots.empty() && watch.Seconds() >= (shots + 0.5f) * kSecondsBetweenShots) {
                Rendering::Capture().SavePng(options.shots / fmt::format("{}-{:02}.png", stage, ++shots));
                drawCalls = std::max(drawCalls, Rendering::LastStatistics().drawCalls);
            }
        }
        playtest.RunFrame();
    }
    Json result = Summarise(stage, watch);
    if (shots > 0) result["drawCalls"] = drawCalls;
    return result;
}
