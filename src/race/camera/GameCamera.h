#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// The one camera on the world: behind the player's bean in a race, and at the preview's locators in the menus.
class GameCamera final : public Component {
public:
    enum class State { Gameplay, Sliding, EOR, MainMenu, Cosmetics, Looting, Matchmaking };

    static inline Ref<GameCamera> instance;

    Ref<Camera> camera;

    Vec3 startPlayerOffset{0};
    Vec3 startGameRotation{0};
    float positionSmoothing = 0;  ///< The share of the way that the camera catches up in a second.
    float rotationSmoothing = 0;
    float maxCameraYaw = 0;      ///< At full lock.
    float maxCameraXOffset = 0;  ///< At full lock, to the other side.
    float movingFOV = 0;
    float fovChangeRate = 0;  ///< Degrees a second.

    Vec3 eorRotation{0};
    float eorRotationDuration = 0;

    Vec3 slidingRotation{0};
    float slidingRotationDuration = 0;
    float maxSlidingXOffset = 0;

    float positionMenuSmoothing = 0;  ///< Per second.
    float rotationMenuSmoothing = 0;

    State state = State::Gameplay;

    static void Describe(Fields<GameCamera>& fields);

    /// Coming to the main menu from a race is a cut; every other change glides.
    void SetState(State newState);
    void OnRoundStarted();
    void OnReachedEnd() { Recentre(State::EOR); }
    void OnSlidingStarted() { Recentre(State::Sliding); }
    void OnMainMenuOpened() { SetState(State::MainMenu); }
    void OnCosmeticsOpened() { SetState(State::Cosmetics); }
    void OnLootingOpened() { SetState(State::Looting); }
    void OnMatchmakingOpened();
    /// Jumps to its place behind the player's bean.
    void ForceUpdatePosition();

    void OnCreated() override;
    void OnFirstFrame() override;
    void LateTick() override;

private:
    void Recentre(State newState);
    void FollowRace();
    void FollowFinish();
    void FollowPlayer();
    void Widen();
    void Narrow();
    void GlideTo(const SceneObject& locator);

    Vec3 playerOffset{0};
    Vec3 rotation{0};  ///< Euler angles, while racing.
    Vec3 gameRotation{0};
    float gameFOV = 0;
    Quat slidingRotationQuat = kNoRotation, eorRotationQuat = kNoRotation;
    float stateStartTime = 0;
    Quat stateStartRotation = kNoRotation;
};
