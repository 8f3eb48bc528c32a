#pragma once

#include "platform/DeviceEvent.h"

#include <span>
#include <vector>

/// One finger in this frame. However short a touch is, it is seen to begin in one frame and to end in a later one.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};  ///< A screen point: pixels from the bottom left.
    Vec2 delta{0};     ///< Since the last frame.

    bool IsDown() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
};

/// Touches and keys as they stand in this frame.
namespace Input {

/// The earliest first, those that ended in this frame included.
std::span<const Touch> Touches();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// Hides this frame's press of a key from whoever asks later.
void Consume(Key key);

/// This frame's typing in order: texts, and presses of keys with their repeats.
std::span<const std::variant<Key, std::string>> Typing();

// For the frame loop.
void Receive(const TouchEvent& event);
void Receive(const KeyEvent& event);
void Receive(const TextEvent& event);
/// Lets go of every finger and key, whose releases will never arrive.
void Interrupt();
/// Makes what has been received this frame's input.
void BeginFrame();

}  // namespace Input
