/*
 * Gathers device events between frames and turns them into a steady picture for each frame.
 * Receive() queues touches and collects keys; BeginFrame() publishes the keys, ages the touches
 * and replays queued events until one has to wait. Held keys are the exception: they change as
 * soon as an event arrives. The state is shared by the whole program and has no locking, so calls
 * must not overlap between threads.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

struct Keys {
    std::set<Key> pressed;
    std::vector<std::variant<Key, std::string>> typing;
};

std::vector<Touch> touches;
std::deque<TouchEvent> pendingTouches;
bool interrupted = false;
std::set<Key> heldKeys;
Keys keys, pendingKeys;

/// False when the event has to wait for another frame, so that a beginning or an end is not lost.
bool Apply(const TouchEvent& event) {
    const Vec2 position = Screen::FromWindow(event.position);
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    // A move or release of an unknown finger is used up without effect, for example after an
    // interruption has removed its touch.
    if (touch == touches.end()) {
        if (event.kind == TouchEvent::Kind::Down) touches.push_back({event.finger, Touch::Phase::Began, position});
        return true;
    }
    // A press and release received together show as Began in one frame and Ended in the next. The
    // waiting event also holds back those behind it, other fingers' included, which keeps their
    // order.
    if (touch->phase == Touch::Phase::Began || !touch->IsDown()) return false;

    // Adds up, since several moves may be applied in one frame.
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = event.kind == TouchEvent::Kind::Up ? Touch::Phase::Ended : Touch::Phase::Moved;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return touches; }
bool Input::IsKeyHeld(Key key) { return heldKeys.contains(key); }
bool Input::WasKeyPressed(Key key) { return keys.pressed.contains(key); }
void Input::Consume(Key key) { keys.pressed.erase(key); }
std::span<const std::variant<Key, std::string>> Input::Typing() { return keys.typing; }

void Input::Receive(const TouchEvent& event) { pendingTouches.push_back(event); }

void Input::Receive(const KeyEvent& event) {
    // Stands before the check for repeats, so that a held key goes on typing without counting as
    // pressed again.
    if (event.down) pendingKeys.typing.emplace_back(event.key);
    if (event.repeated) return;
    // The insertion succeeds just for a key not already held, so a second down without a release
    // is no new press.
    if (event.down && heldKeys.insert(event.key).second) pendingKeys.pressed.insert(event.key);
    if (!event.down) heldKeys.erase(event.key);
}

void Input::Receive(const TextEvent& event) { pendingKeys.typing.emplace_back(event.text); }

void Input::Interrupt() {
    pendingTouches.clear();
    heldKeys.clear();
    interrupted = true;
}

void Input::BeginFrame() {
    keys = std::exchange(pendingKeys, {});

    // Touches that ended or were cancelled have had their frame by now. They must go before the
    // replay, or a new press by the same finger would be held back.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        // A cancelled touch stays for this one frame, so that readers can see it stop.
        touch.phase = interrupted ? Touch::Phase::Cancelled : Touch::Phase::Stationary;
        touch.delta = Vec2(0);
    }
    interrupted = false;
    while (!pendingTouches.empty() && Apply(pendingTouches.front())) pendingTouches.pop_front();
}
