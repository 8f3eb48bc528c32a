// What a player can do to the device, whatever the game is showing.
#include "Command.h"
#include "engine/input/Screen.h"

namespace {

const Command waitCommand("wait", [](Playtest& playtest, Arguments& arguments) { playtest.Wait(arguments.Number()); });

// The script measures down from the top, while Playtest::Touch wants points from the bottom, hence
// the `1 -`. On a 1000 by 2000 screen, `0.5 0.25` becomes (500, 1500). The braces matter: they
// guarantee that x is read before y.
const Command touchCommand("touch", [](Playtest& playtest, Arguments& arguments) {
    const auto kind = arguments.Member<TouchEvent::Kind>();
    const Vec2 fraction{arguments.Number(), 1 - arguments.Number()};
    playtest.Touch(kind, fraction * Vec2(Screen::Size()), arguments.IsEmpty() ? 0 : arguments.Number<int>());
    playtest.RunFrame();
});

const Command keyCommand("key",
                         [](Playtest& playtest, Arguments& arguments) { playtest.PressKey(arguments.Member<Key>()); });

// Rest takes everything left on the line, so the text may contain spaces.
const Command typeCommand("type", [](Playtest& playtest, Arguments& arguments) {
    if (!playtest.device.textInputWanted) Fail("no field has the focus");
    playtest.device.Send(TextEvent{std::string(arguments.Rest())});
    playtest.RunFrame();
});

const Command pauseCommand("pause", [](Playtest& playtest, Arguments&) { playtest.SetPaused(true); });

const Command resumeCommand("resume", [](Playtest& playtest, Arguments&) { playtest.SetPaused(false); });

const Command clockCommand("clock", [](Playtest& playtest, Arguments& arguments) {
    playtest.device.utcNow = playtest.device.utcNow + TimeSpan::FromMinutes(arguments.Number<double>());
});

// Ends the process on the spot: no destructors run, so a recording in progress never gets its
// final header.
const Command killCommand("kill", [](Playtest&, Arguments&) { std::_Exit(0); });

}  // namespace
