/*
 * Plays the game at random for a given time while its rules are watched. The `monkey` command sets
 * up Invariants and Travels, which both listen to every frame, then has a Monkey do one thing
 * after another and prints where it went. Actions run frames themselves, so both listeners also
 * see what happens in the middle of one. Choices come from the monkey's own random stream, and
 * changing the number or order of its draws changes everything that follows.
 */
#include "Career.h"
#include "Command.h"
#include "Driver.h"
#include "Invariants.h"
#include "Screens.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/Application.h"
#include "engine/canvas/Button.h"
#include "engine/input/Screen.h"
#include "race/GameManager.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

using enum TouchEvent::Kind;

/// Does whatever a player could, with no plan and no patience.
class Monkey {
public:
    // Its dice are its own, but follow from the game's seed.
    explicit Monkey(Playtest& playtest) : playtest_(playtest), dice_(RandomStream(Random).Bits()) {}

    void DoSomething() {
        struct Habit {
            int weight;
            std::string_view name;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {
            {34, "taps a button", &Monkey::TapAButton},
            {8, "taps two buttons", &Monkey::TapTwoButtons},
            {8, "taps anywhere", &Monkey::TapAnywhere},
            {6, "drags", &Monkey::DragAnywhere},
            {20, "races", &Monkey::Race},
            {6, "goes back", &Monkey::GoBack},
            {12, "dawdles", &Monkey::Dawdle},
            {2, "leaves the game", &Monkey::LeaveTheGame},
            {2, "types", &Monkey::Type},
            {1, "sets the clock", &Monkey::SetTheClock},
            {1, "goes home", &Monkey::FindHome},
        };
        // Mostly it plays the round that it is in, or it would see nothing beyond the first one.
        if (IsRacing() && dice_.Value() < 0.92f) return Race();
        // The weights add up to 100, the bound of the roll, and have to keep doing so when a habit
        // is added. A roll of 45 drops to 11, then 3, then -5, and so taps anywhere.
        int roll = dice_.Range(0, 100);
        for (const auto& [weight, name, act] : kHabits)
            if ((roll -= weight) < 0) {
                // What it did, to retrace the steps to a fault.
                Log::Info("The monkey {} on {}", name, fmt::join(OpenScreenNames(), " and "));
                return (this->*act)();
            }
    }

private:
    // Braces fix the order of the two draws, x before y, which parentheses would leave to the
    // compiler. The same seed then gives the same point.
    Vec2 AnyPoint() { return Vec2{dice_.Value(), dice_.Value()} * Vec2(Screen::Size()); }

    static std::vector<std::string> OpenScreenNames() {
        std::vector<std::string> names;
        for (const PanelID screen : OpenScreens()) names.push_back(EnumName(screen));
        return names;
    }

    Vec2 AnyButton() {
        const std::vector<Ref<Button>> buttons = TouchableButtons();
        // With nothing to press it taps at random, so callers always get a point.
        if (buttons.empty()) return AnyPoint();
        const Button& button = *dice_.Pick(buttons);
        Log::Info("The monkey picks {}", button.Owner().Path());
        return button.ScreenCentre();
    }

    // Every finger goes down before the frame runs, so two buttons are pressed within the same
    // frame, and all are released together in the next.
    void TapAt(std::initializer_list<Vec2> points) {
        for (const auto kind : {Down, Up}) {
            int finger = 0;
            for (const Vec2 point : points) playtest_.Touch(kind, point, finger++);
            playtest_.RunFrame();
        }
    }

    void TapAButton() {
        const Vec2 point = AnyButton();
        // One time in five it taps three times. The point is chosen beforehand, so later taps land
        // on whatever the first one opened.
        for (int taps = dice_.Value() < 0.2f ? 3 : 1; taps > 0; --taps) TapAt({point});
        playtest_.Wait(dice_.Range(0.0f, 0.8f));
    }

    void TapTwoButtons() { TapAt({AnyButton(), AnyButton()}); }
    void TapAnywhere() { TapAt({AnyPoint()}); }
    void GoBack() { playtest_.PressKey(Key::Escape); }
    void Dawdle() { playtest_.Wait(dice_.Range(0.0f, 2.5f)); }
    void FindHome() { GoHome(playtest_); }

    void DragAnywhere() {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        playtest_.Touch(Down, from);
        // Steps of 0.01 to 0.1 make a drag of roughly 10 to 100 frames. The release below is sent
        // without a frame of its own and waits for the next one.
        for (float share = 0; share < 1; share += dice_.Range(0.01f, 0.1f)) {
            playtest_.Touch(Move, Lerp(from, to, share));
            playtest_.RunFrame();
        }
        playtest_.Touch(Up, to);
    }

    // The state can still be Gameplay under the pause screen, so that screen is ruled out
    // separately.
    static bool IsRacing() { return GameManager::state == GameManager::State::Gameplay && !IsOpen(PanelID::Pause); }

    void Race() {
        // Its destructor lifts the finger, so no touch is left down when the round ends or the
        // time runs out.
        Driver driver(playtest_);
        for (const float end = Time::RealNow() + dice_.Range(1.0f, 30.0f); IsRacing() && Time::RealNow() < end;
             playtest_.RunFrame())
            driver.Steer();
    }

    // A paused game gets frames, but plays none of them, however long the player is away.
    void LeaveTheGame() {
        playtest_.SetPaused(true);
        if (dice_.Value() < 0.5f) SetTheClock();
        playtest_.Wait(dice_.Range(0.0f, 3.0f));
        playtest_.SetPaused(false);
    }

    void Type() {
        static constexpr std::array kTexts{"x", "<color=red>[0]{0}", "豆豆豆豆豆豆豆豆豆豆豆豆豆豆豆豆豆豆豆豆", "فول ",
                                           "'\"\\"};
        // Does nothing when no field wants text, where the `type` command would fail the run.
        if (playtest_.device.textInputWanted) playtest_.device.Send(TextEvent{dice_.Pick(kTexts)});
    }

    void SetTheClock() {
        static constexpr std::array kMinutes{5, 45, 240, 24 * 60, 4 * 24 * 60, -90, -24 * 60};
        // Jumps add up over a run, forwards by as much as four days or back by as much as one.
        playtest_.device.utcNow = playtest_.device.utcNow + TimeSpan::FromMinutes(dice_.Pick(kMinutes));
    }

    Playtest& playtest_;
    RandomStream dice_;
};

/// Where the monkey went, to show that it went far.
class Travels {
public:
    explicit Travels(Playtest& playtest)
        : firstRace_(GameManager::raceNumber), everyFrame_(playtest.afterFrame.Subscribe([this] { Look(); })) {}

    Json Summary() const {
        Json screens = Json::array();
        // The set yields each screen once, in the order of the enumeration and not of the visits.
        for (const PanelID screen : screens_) screens.push_back(EnumName(screen));
        return {{"rounds", rounds_}, {"racesWon", GameManager::raceNumber - firstRace_}, {"screens", screens}};
    }

private:
    void Look() {
        for (const PanelID screen : OpenScreens()) screens_.insert(screen);
        // The exchange returns the state of the frame before, so a round counts once, on the frame
        // that enters Gameplay.
        if (std::exchange(lastState_, GameManager::state) != GameManager::state &&
            GameManager::state == GameManager::State::Gameplay)
            ++rounds_;
    }

    const int firstRace_;
    int rounds_ = 0;
    std::set<PanelID> screens_;
    GameManager::State lastState_ = GameManager::state;
    // Last, so that it is dropped before the members that Look writes to.
    Subscription everyFrame_;
};

const Command monkeyCommand("monkey", [](Playtest& playtest, Arguments& arguments) {
    AwaitGameScene(playtest);
    const Invariants invariants(playtest);
    const Travels travels(playtest);
    // Going back or pressing a button may make the game ask to quit, which would otherwise end the
    // run as a failure.
    playtest.playsOnAfterQuit = true;
    Monkey monkey(playtest);
    // The time is checked between actions, so a race begun near the end can overrun it by up to 30
    // s.
    for (const float end = Time::RealNow() + arguments.Number(); Time::RealNow() < end; playtest.RunFrame())
        monkey.DoSomething();
    // Both listeners are still alive here, so a fault on the way home fails the run too.
    GoHome(playtest);
    Playtest::Print(travels.Summary());
});

}  // namespace
