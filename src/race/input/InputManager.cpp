/*
 * Each tick reads the touches into a floating stick, eases the input speed, and then calls the
 * newest handler of every key just pressed. GetDirection and the speed getter only read the state
 * that the last tick left. Handlers are kept per key as a stack of pointers that this class does
 * not own.
 */
#include "race/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/resources/Bindings.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(InputManager);

void InputManager::Describe(Fields<InputManager>& fields) {
    FIELDS(maxMovementDistancePercent, swipeDistance, swipeTime, maxSpeedFromInput);
}

void InputManager::Tick() {
    maxMovementDistance = maxMovementDistancePercent * Screen::Size().x;  // A window can change its size.
    FollowFinger();
    speedFromInput = MoveTowards(speedFromInput, IsTouching() ? maxSpeedFromInput : 0, Time::Delta());

    // Collected first because a handler may add or remove handlers, which would change the map
    // during the loop. Each key is looked up again when its turn comes.
    std::vector<Key> pressed;
    for (const auto& [key, handlers] : inputCallbackHandlersStack)
        if (Input::WasKeyPressed(key)) pressed.push_back(key);
    for (const Key key : pressed) InvokeTopHandler(key);
}

// The first finger steers. When it lifts, one that is still down takes over from where it is.
void InputManager::FollowFinger() {
    const std::span<const Touch> touches = Input::Touches();
    auto touch =
        std::ranges::find_if(touches, [&](const Touch& t) { return touchPos && t.finger == finger && t.IsDown(); });
    // A new finger sets the anchor to its present position, so the stick starts again from zero
    // rather than jumping.
    if (touch == touches.end()) {
        touch = std::ranges::find_if(touches, &Touch::IsDown);
        if (touch == touches.end()) return touchPos.reset();
        finger = touch->finger;
        touchPos = touch->position;
    }
    fingerPos = touch->position;
}

Vec2 InputManager::GetDirection(float& length) const {
    constexpr float kDeadZone = 0.01f;
    const Vec2 drag = touchPos ? fingerPos - *touchPos : Vec2(0);
    // On a screen 1000 pixels wide, a share of 0.4 makes 400 pixels full lock, so a drag of 100
    // gives 0.25. A drag of almost nothing skips the division.
    length = glm::length(drag) < kDeadZone ? 0 : Clamp01(glm::length(drag) / maxMovementDistance);
    return Normalized(drag) * length;
}

bool InputManager::AddInputHandler(Key key, const Bindings* handler) {
    // Adding the same handler twice makes two entries, and each removal takes out one.
    if (handler) inputCallbackHandlersStack[key].push_back(handler);
    return handler;
}

bool InputManager::RemoveInputHandler(Key key, const Bindings* handler) {
    const auto entry = inputCallbackHandlersStack.find(key);
    if (entry == inputCallbackHandlersStack.end()) return false;
    std::vector<const Bindings*>& handlers = entry->second;
    const auto found = std::ranges::find(handlers, handler);
    if (found == handlers.end()) return false;

    handlers.erase(found);
    // No empty list may stay in the map, since InvokeTopHandler takes the last entry without
    // checking.
    if (handlers.empty()) inputCallbackHandlersStack.erase(entry);
    return true;
}

void InputManager::InvokeTopHandler(Key key) const {
    if (const auto entry = inputCallbackHandlersStack.find(key); entry != inputCallbackHandlersStack.end())
        (*entry->second.back())();
}

void InputManager::OnAppFocusChanged(bool focused) {
    if (!focused) InvokeTopHandler(Key::Pause);
}

void InputManager::OnAppPaused(bool paused) {
    if (paused) InvokeTopHandler(Key::Pause);
}
