/*
 * Finds its way through the game's screens by looking at what can be touched and pressing one
 * button at a time. Persist repeats such a step, with a short wait between tries, until the goal
 * is reached or patience runs out. GoHome, GoToNextRound and the `onward` command are each a step
 * given to it, differing in their goal and in which buttons they prefer. `career` builds on them
 * to race until enough races are won, and prints a result for each round.
 */
#include "Career.h"

#include "Command.h"
#include "Driver.h"
#include "RoundWatch.h"
#include "Screens.h"
#include "engine/canvas/Button.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "race/stages/Level.h"
#include "race/stages/LevelManager.h"

#include <nlohmann/json.hpp>

namespace {

// The names of the buttons that lead on, the most wanted first.
constexpr std::string_view kOnward[] = {"Open",     "Collect", "Continue", "Next",   "Ok",
                                        "NoThanks", "Later",   "Close",    "Cancel", "Confirm"};
constexpr std::string_view kHomeward[] = {"Home", "Back", "Pause"};
constexpr std::string_view kRaceward[] = {"Resume", "Restart", "Back"};

constexpr PanelID kPartsOfTheMenu[] = {PanelID::MainMenu, PanelID::BeanBG, PanelID::Currency, PanelID::Progress,
                                       PanelID::Notifications};

constexpr float kGlance = 0.25f;  // Seconds between looks at the screen.
constexpr float kRest = 1.5f;     // Seconds for which nothing must come over the menu.

bool PressFirstOf(Playtest& playtest, std::span<const std::string_view> names) {
    // The names are the outer loop, so their order decides and not that of the buttons: with Close
    // and Collect both showing, Collect is pressed.
    const std::vector<Ref<Button>> buttons = TouchableButtons();
    for (const std::string_view name : names)
        for (const Ref<Button> button : buttons)
            if (IsCalled(*button, name)) return Press(playtest, *button), true;
    return false;
}

[[noreturn]] void FailStranded() {
    std::vector<std::string> screens, buttons;
    for (const PanelID screen : OpenScreens()) screens.push_back(EnumName(screen));
    for (const Ref<Button> button : TouchableButtons()) buttons.push_back(button->Owner().name);
    Fail("stranded in {} on [{}] with the buttons [{}]", EnumName(GameManager::state), fmt::join(screens, ", "),
         fmt::join(buttons, ", "));
}

/// Repeats `step` until it says that it has arrived.
void Persist(Playtest& playtest, const std::function<bool()>& step) {
    // The step is tried once before any waiting. The deadline is set once for all tries and
    // checked only between them, so a long step, such as driving a round, is not cut short.
    for (const float giveUp = Time::RealNow() + Playtest::kPatience; !step(); playtest.Wait(kGlance))
        if (Time::RealNow() > giveUp) FailStranded();
}

bool RestsAtHome(Playtest& playtest) {
    // The menu has to pass seven looks in a row, at 0, 0.25 and so on up to 1.5 seconds. Anything
    // that opens over it meanwhile gives false, and the caller can then deal with it.
    for (float rested = 0; IsHome(); rested += kGlance, playtest.Wait(kGlance))
        if (rested >= kRest) return true;
    return false;
}

void PlayRound(Playtest& playtest) {
    GoToNextRound(playtest);
    // Read before driving, since finishing the round can move the game on to another race.
    Json result{{"race", GameManager::raceNumber},
                {"round", GameManager::round},
                {"stage", ManagersMaster::LevelManager()->spawnedLevel->Owner().name}};

    const RoundWatch watch(playtest);
    Drive(playtest);
    result["seconds"] = Rounded(watch.Seconds());
    result["placement"] = ManagersMaster::Player->placement;
    result["deaths"] = watch.OfPlayer().deaths;
    Playtest::Print(result);
}

// Goes on as a player who wants to see what comes, racing whatever round is on, and stops where it is told.
const Command onwardCommand("onward", [](Playtest& playtest, Arguments& arguments) {
    // Read before any waiting, so that a misspelt screen fails at once.
    const auto screen = arguments.Member<PanelID>();
    AwaitGameScene(playtest);
    Persist(playtest, [&] {
        if (IsOpen(screen)) return true;
        if (GameManager::state == GameManager::State::Gameplay && !IsOpen(PanelID::Pause))
            Drive(playtest);
        else
            PressFirstOf(playtest, kOnward) || PressFirstOf(playtest, kRaceward);
        return false;
    });
});

const Command homeCommand("home", [](Playtest& playtest, Arguments&) { GoHome(playtest); });

const Command careerCommand("career", [](Playtest& playtest, Arguments& arguments) {
    constexpr int kMostRoundsToAWin = 200;
    GoHome(playtest);
    for (int wins = arguments.Number<int>(); wins > 0; --wins) {
        const int race = GameManager::raceNumber;
        // A race can take several rounds, and a changed race number is what counts as a win. After
        // 200 rounds without one the command fails.
        for (int rounds = 0; GameManager::raceNumber == race; PlayRound(playtest))
            if (++rounds > kMostRoundsToAWin) Fail("race {} cannot be won", race);
    }
    GoHome(playtest);
});

}  // namespace

void AwaitGameScene(Playtest& playtest) {
    if (!playtest.WaitUntil([] { return static_cast<bool>(ManagersMaster::instance); })) Fail("the game does not load");
}

bool IsHome() {
    const auto isPartOfMenu = [](PanelID screen) { return std::ranges::count(kPartsOfTheMenu, screen) > 0; };
    if (GameManager::state != GameManager::State::Menu || !IsOpen(PanelID::MainMenu)) return false;
    // The open panels alone are not enough: Play must also be within reach of a touch.
    return std::ranges::all_of(OpenScreens(), isPartOfMenu) && CanTap("Play");
}

void GoHome(Playtest& playtest) {
    playtest.SetPaused(false);
    Persist(playtest, [&] {
        if (RestsAtHome(playtest)) return true;
        // Pause comes last among the homeward names, so it is pressed only when neither Home nor
        // Back is there.
        PressFirstOf(playtest, kOnward) || PressFirstOf(playtest, kHomeward);
        return false;
    });
}

void GoToNextRound(Playtest& playtest) {
    using enum GameManager::State;
    Persist(playtest, [&] {
        // Nothing is pressed during the countdown. Once it ends, the same step goes on to check
        // for gameplay, so the caller gets control without another wait.
        if (GameManager::state == Countdown && !playtest.WaitUntil([] { return GameManager::state != Countdown; }))
            return false;
        if (GameManager::state == Gameplay && !IsOpen(PanelID::Pause)) return true;
        if (RestsAtHome(playtest))
            Tap(playtest, "Play");
        else
            PressFirstOf(playtest, kOnward) || PressFirstOf(playtest, kRaceward);
        return false;
    });
}
