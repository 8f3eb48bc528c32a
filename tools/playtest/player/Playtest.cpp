/*
 * Drives the game one frame at a time and feeds it input as device events. Waiting, pressing keys
 * and pausing all go through RunFrame, so `afterFrame` listeners miss none of their frames. Touch
 * alone just queues its event, and the caller runs the frame.
 */
#include "Playtest.h"

#include "engine/Application.h"
#include "engine/input/Screen.h"

#include <nlohmann/json.hpp>

void Playtest::RunFrame() {
    if (!Application::RunFrame() && !playsOnAfterQuit) Fail("the game has quit");
    afterFrame();
}

void Playtest::Wait(float seconds) {
    for (long frames = std::lround(seconds * device.framesPerSecond); frames > 0; --frames) RunFrame();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last: 2 s at 60 frames a second
    // is 120 frames and up to 121 tests.
    for (long frames = std::lround(seconds * device.framesPerSecond); !condition(); RunFrame())
        if (frames-- <= 0) return false;
    return true;
}

void Playtest::Touch(TouchEvent::Kind kind, Vec2 point, int finger) {
    point += Vec2(Screen::Offset());
    // The device counts y from the top, so it is flipped here.
    device.Send(TouchEvent{kind, finger, {point.x, device.size.y - point.y}});
}

void Playtest::PressKey(Key key) {
    for (const bool down : {true, false}) {
        device.Send(KeyEvent{key, down});
        RunFrame();
    }
}

// A phone takes the focus away before it pauses a game, and gives it back afterwards.
void Playtest::SetPaused(bool paused) {
    if (paused) device.Send(FocusEvent{false});
    device.Send(PauseEvent{paused});
    if (!paused) device.Send(FocusEvent{true});
    RunFrame();
}

void Playtest::Print(const Json& result) {
    // Invalid UTF-8 is replaced, where the default would throw.
    fmt::print("{}\n", result.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}
