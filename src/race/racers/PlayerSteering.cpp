/*
 * Turns the finger's drag into the direction the bean runs in, and points the arrow on the ground
 * to match. GetTargetDirection rules out the times when steering is off, then uses the stick as it
 * is or passes it through ForceForwards, which keeps the bean running down the course.
 */
#include "race/racers/Player.h"

#include "engine/input/Input.h"
#include "foundation/ManagersMaster.h"
#include "foundation/SavedAnimCurve.h"
#include "foundation/developer/ToggleForceForwardsButton.h"
#include "race/GameManager.h"
#include "race/input/InputManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UIManager.h"

Vec2 Player::GetTargetDirection(float& length) {
    // Set before the early returns, so that they report no push at all.
    length = 0;
    if (UIManager::PanelManager()->IsScreenEnabled(PanelID::Pause)) return Vec2(0);
    const bool isRacing =
        GameManager::state == GameManager::State::Gameplay || GameManager::state == GameManager::State::EOR;
    // Steering goes on into EOR until controlAfterEndTime has passed since the finish.
    if (!isRacing || IsPastTheEnd()) {
        PointIndicator(Vec2(0));
        return Vec2(0);
    }

    const Vec2 stick = ManagersMaster::InputManager()->GetDirection(length);
    const bool steersFreely = Input::IsKeyHeld(Key::A) || !ToggleForceForwardsButton::forcedForwards;
    const Vec2 direction = steersFreely ? stick : ForceForwards(stick);
    PointIndicator(direction);
    // Forced steering keeps just the angle here; the strength is in length, from the InputManager.
    return steersFreely ? direction : Normalized(direction);
}

// A finger on the screen means "run"; dragging it only says how far to the side.
Vec2 Player::ForceForwards(Vec2 stick) {
    constexpr float kLeastProgress = 0.01f;
    const bool isTouching = ManagersMaster::InputManager()->IsTouching();
    const float progress = std::abs(Owner().Position().z - position.z);
    // Adds one fixed step per call, so it counts seconds only if called once a step. Lifting the
    // finger or moving more than 0.01 along z starts it again from 0.
    stuckTime = isTouching && progress <= kLeastProgress ? stuckTime + Time::kFixedDelta : 0;
    if (!isTouching) return Vec2(0);

    const float widest = lockedForwardsMaxHorizontalMovement;
    // Going wide costs forward push: with widest at 1.5 and stick.x at 0.8, forward is 1 - 0.5 *
    // 0.8 = 0.6. A widest of 1 or less costs nothing.
    float forward = 1 - std::max(widest - 1, 0.0f) * std::abs(stick.x);
    if (stuckTime > 0) forward *= antiStuckCurve->Evaluate(stuckTime);
    return {std::clamp(stick.x, -widest, widest), forward};
}

void Player::PointIndicator(Vec2 direction) {
    ToggleDirectionIndicator(direction != Vec2(0));
    // The stick's y becomes the world's z, and the arrow stands as far from the bean as direction
    // is long.
    const Vec3 offset(direction.x, 0, direction.y);
    directionIndicator->SetPose(Owner().Position() + offset, LookRotation(offset));
}

void Player::ToggleDirectionIndicator(bool enabled) {
    directionIndicatorEnabled = enabled;
    directionIndicator->SetActive(enabled);
}
