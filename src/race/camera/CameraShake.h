#pragma once

#include "core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

/// A wobble that dies away.
class CameraShakeEffect final : public Asset {
public:
    float duration = 0.5f;               ///< Real seconds.
    float shakeAmountHorizontal = 0.3f;  ///< Metres.
    float speedHorizontal = 40;          ///< Radians a second.
    float shakeAmountVertical = 0.1f;
    float speedVertical = 20;
    float shakeRadius = 10;  ///< How far from the player a shake at a position is still felt.

    CameraShakeEffect() = default;
    CameraShakeEffect(float duration, float amountHorizontal, float speedHorizontal, float amountVertical,
                      float speedVertical, float radius)
        : duration(duration), shakeAmountHorizontal(amountHorizontal), speedHorizontal(speedHorizontal),
          shakeAmountVertical(amountVertical), speedVertical(speedVertical), shakeRadius(radius) {}

    static void Describe(Fields<CameraShakeEffect>& fields);
};

/// Shakes a child of the game camera, on real time. A new shake replaces the one that is running.
class CameraShake final : public Component {
public:
    enum class ShakeType { CrusherLand };

    static inline Ref<CameraShake> instance;

    Ref<SceneObject> cameraTransform;
    bool hapticFeedbackEnabled = false;
    std::vector<AssetRef<CameraShakeEffect>> shakeStats;

    static void Describe(Fields<CameraShake>& fields);

    void StartCameraShake(const AssetRef<CameraShakeEffect>& effect);
    /// Weaker the farther the player's bean is from `point`.
    void StartCameraShakeAtPosition(const AssetRef<CameraShakeEffect>& effect, Vec3 point);
    void Reset();

    void OnActivated() override;
    void LateTick() override;

private:
    AssetRef<CameraShakeEffect> currentShake;
    float shakeEndTime = 0;
    Vec3 shakeOffset{0};
};
