#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "events/ThemedEventTypes.h"

#include <map>

class Template;

/// A coin on the course. It drifts toward the player's bean, and goes to whoever touches it first.
class CoinPickup final : public Component {
public:
    struct PickupObject {
        ThemedEventTypes pickupType = ThemedEventTypes::Default;
        AssetRef<Template> pickupObject;

        static void Describe(Fields<PickupObject>& fields);
    };

    /// Coins that have been in play and are still there.
    static inline int alivePickups = 0;

    ThemedEventTypes defaultPickupType = ThemedEventTypes::Default;
    std::vector<PickupObject> pickups;  ///< Its model for each event.
    Ref<SceneObject> coinParent;
    int coinValue = 0;  ///< Before the multiplier.
    float maxTimeBetweenCoinPickupsForAudioPitch = 1;
    float lerpCutoff = 0.9f;
    float maxMagnetSpeed = 15;  ///< Metres a second.

    static void Describe(Fields<CoinPickup>& fields);

    void SetPickupToDefaultCoin() { ShowModel(ThemedEventTypes::Default); }
    /// Leaves the coin as it is when no event is running.
    void SetPickupToEventCoin();
    void PickUpCoin(const Collider& collider);
    void RemovePickup();
    /// The next note of the coin run, which starts again after a pause.
    void CoinSound() const;

    void OnCreated() override { ShowModel(defaultPickupType); }
    void OnFirstFrame() override;
    void OnDestroyed() override { alivePickups -= isCounted; }
    void Tick() override;

private:
    void ShowModel(ThemedEventTypes type);
    bool IsAnyoneNear() const;

    static inline float lastCoinPickupTime = 0;

    ThemedEventTypes activePickupType = ThemedEventTypes::Default;
    std::map<ThemedEventTypes, Ref<SceneObject>> pickupObjects;  ///< Each is placed when first shown.
    bool isCounted = false;
};
