#pragma once

#include "engine/scene/Component.h"
#include "platform/DeviceEvent.h"

#include <map>
#include <optional>

class Bindings;

/// Turns the finger into a floating stick, anchored where it went down, and gives each key to its newest handler.
class InputManager final : public Component {
public:
    struct TouchData {
        float time = 0;
        float yPos = 0;
    };

    std::optional<Vec2> touchPos;             ///< Where the steering finger went down, while it is down.
    float maxMovementDistancePercent = 0.4f;  ///< The drag that gives full lock, as a share of the screen's width.
    float swipeDistance = 100;
    float swipeTime = 0.2f;
    float maxSpeedFromInput = 1;
    float speedFromInput = 0;  ///< Rises by one a second while the finger is down, and falls likewise.
    std::vector<TouchData> touchData;
    int touchDataIndex = 0;

    static void Describe(Fields<InputManager>& fields);

    /// The stick: x to the right, y up the screen. `length` is 0..1.
    Vec2 GetDirection(float& length) const;
    bool IsTouching() const { return touchPos.has_value(); }
    float GetNormalizedInputSpeed() const { return speedFromInput / maxSpeedFromInput; }

    /// The handler hears the key until a newer one is added. It must be removed before it is destroyed.
    bool AddInputHandler(Key key, const Bindings* handler);
    bool RemoveInputHandler(Key key, const Bindings* handler);

    void Tick() override;
    void OnAppFocusChanged(bool focused) override;
    void OnAppPaused(bool paused) override;

private:
    void FollowFinger();
    void InvokeTopHandler(Key key) const;

    float maxMovementDistance = 0;  ///< Pixels.
    std::map<Key, std::vector<const Bindings*>> inputCallbackHandlersStack;
    int finger = 0;
    Vec2 fingerPos{0};
};
