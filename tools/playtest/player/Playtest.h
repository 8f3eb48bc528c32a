#pragma once

#include "core/Event.h"
#include "core/Math.h"
#include "platform/WindowlessDevice.h"

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

/// The running game, as a player has it: a screen to touch, keys to press, and time to wait.
/// Whatever goes wrong is thrown.
class Playtest {
public:
    static constexpr float kPatience = 180;  ///< Seconds that any wait may take.

    WindowlessDevice& device;
    Event<> afterFrame;
    bool playsOnAfterQuit = false;  ///< Otherwise the game's wish to quit is a failure.

    explicit Playtest(WindowlessDevice& windowless) : device(windowless) {}

    void RunFrame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it does not within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);

    /// `point` is a screen point: pixels from the bottom left.
    void Touch(TouchEvent::Kind kind, Vec2 point, int finger = 0);
    void PressKey(Key key);
    void SetPaused(bool paused);

    /// One result, as a line on standard output.
    static void Print(const Json& result);
};

/// To two places, for a result.
inline double Rounded(double value) { return std::round(value * 100) / 100; }

template <class... Args> [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}
