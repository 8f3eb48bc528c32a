#pragma once

#include "core/Math.h"
#include "platform/WindowlessDevice.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

using Json = nlohmann::ordered_json;

/// The running game, as a player has it: a screen to touch, keys to press, and time to wait.
/// Whatever goes wrong, an error in the game's log included, is thrown.
class Playtest {
public:
    static constexpr float kPatience = 180;  ///< Seconds that any wait may take.

    WindowlessDevice& device;
    const uint64_t seed;

    Playtest(WindowlessDevice& device, uint64_t seed);
    ~Playtest();

    void RunFrame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it does not within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// Throws the first error that the game has logged, if there is one.
    void RequireCleanLog() const;

    /// `point` is a screen point: pixels from the bottom left.
    void Touch(TouchEvent::Kind kind, Vec2 point, int finger = 0);
    void PressKey(Key key);
    void SetPaused(bool paused);

    /// One result, as a line on standard output.
    static void Print(const Json& result);

    /// Runs after every frame.
    std::function<void()> afterFrame;

private:
    std::string firstError_;
};

template <class... Args> [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}
