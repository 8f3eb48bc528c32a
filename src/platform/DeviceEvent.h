#pragma once

#include "core/Math.h"

#include <string>
#include <variant>

/// The keys that the game can tell apart. Escape is also the phone's back key.
enum class Key {
    None,
    Escape,
    Pause,
    Return,
    Space,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

struct TouchEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger;     ///< The same from Down to Up. The mouse is a finger too.
    Vec2 position;  ///< Window pixels from the top left.
};

struct KeyEvent {
    Key key;
    bool down;
    bool repeated = false;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

struct PauseEvent {
    bool paused;
};

struct FocusEvent {
    bool focused;
};

struct QuitEvent {};

using DeviceEvent = std::variant<TouchEvent, KeyEvent, TextEvent, PauseEvent, FocusEvent, QuitEvent>;
