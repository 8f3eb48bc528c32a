/*
 * Drives the camera as a state machine: the public handlers choose a state, and LateTick moves the
 * camera accordingly. In a race the position chases the player's bean plus an offset, while
 * steering swings the yaw and shifts that offset. At the finish the rotation blends to a fixed
 * one, and in the menus the camera glides to a locator. SetState records when and at what rotation
 * a state began, and the finish blend starts from both.
 */
#include "race/camera/GameCamera.h"

#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/input/InputManager.h"
#include "race/racers/Player.h"
#include "ui/screens/Bean3DUI.h"

REGISTER_TYPE(GameCamera);

namespace {

// A dead or stunned bean counts as moving, so the view stays wide through a knockdown even with no
// finger on the screen.
bool IsOnTheMove(const Player& player) {
    if (player.state == Character::State::Dead || player.state == Character::State::Stunned) return true;
    return ManagersMaster::InputManager()->IsTouching() && player.isPlayingRunAnim &&
           GameManager::state == GameManager::State::Gameplay;
}

}  // namespace

void GameCamera::Describe(Fields<GameCamera>& fields) {
    fields.Priority(ManagersMaster::kPriority - 1);
    FIELDS(camera, startPlayerOffset, startGameRotation, positionSmoothing, rotationSmoothing, maxCameraYaw,
           maxCameraXOffset, movingFOV, fovChangeRate, eorRotation, eorRotationDuration, slidingRotation,
           slidingRotationDuration, maxSlidingXOffset, positionMenuSmoothing, rotationMenuSmoothing);
}

void GameCamera::OnCreated() {
    gameRotation = startGameRotation;
    // The camera's authored field of view becomes the resting value that Narrow returns to and
    // that a cut to the main menu restores.
    gameFOV = camera->fieldOfView;
    slidingRotationQuat = FromEuler(slidingRotation);
    eorRotationQuat = FromEuler(eorRotation);
    instance = this;
}

void GameCamera::OnFirstFrame() {
    playerOffset = startPlayerOffset;
    // If the state is still its default, Gameplay, this counts as coming from a race, so the
    // camera cuts straight to the menu locator instead of gliding there.
    SetState(State::MainMenu);
}

void GameCamera::SetState(State newState) {
    const State oldState = std::exchange(state, newState);
    stateStartTime = Time::Now();
    stateStartRotation = Owner().Rotation();
    if (newState != State::EOR) SetEnabled(true);  // A finish line may have let go of the bean.

    if (newState == State::MainMenu && (oldState == State::Gameplay || oldState == State::EOR)) {
        const SceneObject& locator = *Bean3DUI::instance->cameraLocator;
        Owner().SetPose(locator.Position(), locator.Rotation());
        camera->fieldOfView = gameFOV;
    }
}

// Only the sideways part of the offset is cleared, since steering changes no other; height and
// distance keep their starting values.
void GameCamera::Recentre(State newState) {
    playerOffset.x = 0;
    SetState(newState);
}

void GameCamera::OnRoundStarted() {
    Recentre(State::Gameplay);
    // FollowRace eases only the yaw of these angles, so pitch and roll hold these starting values
    // for the whole race.
    rotation = gameRotation;
    Owner().SetEuler(rotation);
}

void GameCamera::OnMatchmakingOpened() {
    // Opening it again while it is already open must not restart the state's clock.
    if (state != State::Matchmaking) SetState(State::Matchmaking);
}

void GameCamera::ForceUpdatePosition() { Owner().SetPosition(ManagersMaster::Player->position + playerOffset); }

void GameCamera::LateTick() {
    switch (state) {
    case State::Gameplay: return FollowRace();
    // The camera holds its pose while sliding.
    case State::Sliding: return;
    case State::EOR: return FollowFinish();
    case State::MainMenu: return GlideTo(*Bean3DUI::instance->cameraLocator);
    case State::Cosmetics: return GlideTo(*Bean3DUI::instance->cameraCosmeticLocator);
    case State::Looting: return GlideTo(*Bean3DUI::instance->cameraLootingLocator);
    case State::Matchmaking: return GlideTo(*Bean3DUI::instance->cameraMatchmakingLocator);
    }
}

void GameCamera::FollowRace() {
    const Player& player = *ManagersMaster::Player;
    if (IsOnTheMove(player))
        Widen();
    else
        Narrow();

    const bool isWaiting = GameManager::state == GameManager::State::Countdown;
    const float steer = isWaiting ? 0 : player.targetDirection.x / player.lockedForwardsMaxHorizontalMovement;
    // The offset is set before FollowPlayer so that this frame's steering counts. With steer 0.5,
    // maxCameraXOffset 2 and maxCameraYaw 10, the offset becomes -1 and the yaw heads for 5.
    playerOffset.x = -steer * maxCameraXOffset;
    FollowPlayer();

    rotation.y = Helpers::ExponentialDecayLerp(rotation.y, steer * maxCameraYaw, Time::Delta(), rotationSmoothing);
    Owner().SetEuler(rotation);
}

void GameCamera::FollowFinish() {
    Narrow();
    FollowPlayer();
    const float elapsed = Time::Now() - stateStartTime;
    // The share stops at 1: with a duration of 2, it is 0.25 after 0.5 seconds and 1 after 3. A
    // duration of 0 goes straight to 1 without dividing.
    Owner().SetRotation(
        Slerp(stateStartRotation, eorRotationQuat, elapsed < eorRotationDuration ? elapsed / eorRotationDuration : 1));
}

// It follows the bean as drawn, between two physics steps; following the steps themselves would judder.
void GameCamera::FollowPlayer() {
    const Player& player = *ManagersMaster::Player;
    const bool isDown = player.state == Character::State::Stunned || player.state == Character::State::ExitingStunned ||
                        player.ragdollHelper->ragdolled();
    // While the bean is down its ragdoll moves apart from its own object, so the camera aims at
    // the ragdoll's average root position.
    const Vec3 point = isDown ? player.ragdollHelper->GetAverageRootPosition() : player.Owner().Position();
    Owner().SetPosition(
        Helpers::ExponentialDecayLerp(Owner().Position(), point + playerOffset, Time::Delta(), positionSmoothing));
}

void GameCamera::Widen() {
    if (camera->fieldOfView < movingFOV)
        camera->fieldOfView = std::min(camera->fieldOfView + fovChangeRate * Time::Delta(), movingFOV);
}

void GameCamera::Narrow() {
    if (camera->fieldOfView > gameFOV)
        camera->fieldOfView = std::max(camera->fieldOfView - fovChangeRate * Time::Delta(), gameFOV);
}

// By rotations, not by Euler angles, which would swing the long way round wherever one passes zero.
void GameCamera::GlideTo(const SceneObject& locator) {
    Narrow();
    // Each frame covers a share of what remains, so the glide slows as it arrives: a smoothing of
    // 5 over 0.02 seconds covers a tenth.
    Owner().SetPose(Slerp(Owner().Position(), locator.Position(), positionMenuSmoothing * Time::Delta()),
                    Slerp(Owner().Rotation(), locator.Rotation(), rotationMenuSmoothing * Time::Delta()));
}
