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

struct Options {
    std::string only;             ///< Just the stages whose path has this in it.
    bool holdsForward = false;    ///< The player never steers.
    std::filesystem::path shots;  ///< Where pictures from along the way go.
};

Options ReadOptions(Arguments& arguments) {
    enum class Word { Only, Forward, Shots };
    Options options;
    while (!arguments.IsEmpty()) {
        switch (arguments.Member<Word>()) {
        case Word::Only: options.only = arguments.Word(); break;
        case Word::Forward: options.holdsForward = true; break;
        case Word::Shots: options.shots = arguments.Word(); break;
        }
    }
    return options;
}

Json Summarise(const std::string& stage, const RoundWatch& watch) {
    float winner = kTimeLimit, longestStall = 0;
    int stuns = 0, deaths = 0;
    for (const RoundWatch::Racer& racer : watch.racers) {
        winner = std::min(winner, racer.finishSeconds.value_or(kTimeLimit));
        longestStall = std::max(longestStall, racer.longestStall);
        stuns += racer.stuns;
        deaths += racer.deaths;
    }
    const RoundWatch::Racer& player = watch.OfPlayer();
    return {{"stage", stage},
            {"seconds", Rounded(winner)},
            {"finishers", watch.Finishers()},
            {"stuns", stuns},
            {"deaths", deaths},
            {"longestStall", Rounded(longestStall)},
            {"placement", player.bean->placement},
            {"playerStuns", player.stuns},
            {"playerDeaths", player.deaths}};
}

void Race(Playtest& playtest, const Course& course, const Options& options) {
    StartRoundOn(playtest, course);
    const std::string stage = course.stage.substr(course.stage.rfind('/') + 1);
    const RoundWatch watch(playtest);
    Driver driver(playtest);

    int shots = 0;
    while (GameManager::shouldUpdateGame() && watch.Finishers() < std::ssize(watch.racers) &&
           watch.Seconds() < kTimeLimit) {
        if (ManagersMaster::Player->hasFinished) {
            driver.Lift();
        } else {
            options.holdsForward ? driver.Drag(0) : driver.Steer();
            if (!options.shots.empty() && watch.Seconds() >= (shots + 0.5f) * kSecondsBetweenShots)
                Rendering::Capture().SavePng(options.shots / fmt::format("{}-{:02}.png", stage, ++shots));
        }
        playtest.RunFrame();
    }
    Playtest::Print(Summarise(stage, watch));
}

const Command coursesCommand("courses", [](Playtest& playtest, Arguments& arguments) {
    const Options options = ReadOptions(arguments);
    for (const Course& course : AllCourses(playtest))
        if (course.stage.find(options.only) != course.stage.npos) Race(playtest, course, options);
});

}  // namespace

std::vector<Course> AllCourses(Playtest& playtest) {
    AwaitGameScene(playtest);
    std::vector<Course> courses;
    const LevelManager& manager = *ManagersMaster::LevelManager();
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
    const auto races = std::exchange(manager.levels, {{std::vector(bots.initialNumberOfBots, course.stage)}});
    bots.difficulty = course.race * bots.difficultyIncreasePerWin;
    manager.RemoveTracks();
    GameManager::ResetRace();
    manager.levels = races;
    ManagersMaster::ColourManager()->SelectPalette(course.race);
    GoToNextRound(playtest);
}
