#pragma once

#include "engine/scene/Component.h"
#include "platform/services/DeviceServices.h"

/// Plays haptic patterns, if the device can and the player wants them.
class HapticsManager final : public Component {
public:
    /// Seconds.
    struct HapticDurations {
        static constexpr float light = HapticsService::kLightDuration / 100.0f;
        static constexpr float medium = HapticsService::kMediumDuration / 100.0f;
        static constexpr float heavy = HapticsService::kHeavyDuration / 100.0f;
        static constexpr float success = heavy + 2 * light;
        static constexpr float warning = light + heavy + medium;
        static constexpr float failure = heavy + 4 * light + 2 * medium;
        static constexpr float selection = light;
    };

    static inline bool DeviceValid = false;

    /// True from API level 25 on.
    static bool IsDeviceValid();
    static bool IsHapticsEnabled() { return isHapticsEnabled && DeviceValid; }
    static void ToggleHaptics();

    /// Cuts off whatever is playing. The pattern plays once, whatever the count of loops.
    static void Play(HapticTypes type, int loops);
    static void StopAllHaptics();
    static float GetHapticDuration(HapticTypes type);
    /// Whether a looping pattern is under way.
    static bool IsHapticPlaying() { return Time::RealNow() < hapticEndTime && loopsRemaining > 0; }
    static bool IsHapticPlaying(HapticTypes& type) { return type = lastHapticType, IsHapticPlaying(); }

    void OnCreated() override;
    void Tick() override;

private:
    static inline HapticTypes lastHapticType = HapticTypes::None;
    static inline unsigned loopsRemaining = 0;
    static inline float hapticEndTime = 0;  ///< Real time.
    static inline bool isHapticsEnabled = true;
};

/// For an animation event.
class HapticsNotify final : public Component {
public:
    HapticTypes type = HapticTypes::None;
    int numLoops = 1;

    static void Describe(Fields<HapticsNotify>& fields);

    void Notify() { HapticsManager::Play(type, numLoops); }
};

/// For a button.
class ButtonHaptics final : public Component {
public:
    HapticTypes buttonHaptics = HapticTypes::None;

    static void Describe(Fields<ButtonHaptics>& fields);

    void PlayHaptics() { HapticsManager::Play(buttonHaptics, 1); }
};

/// Haptics that take no notice of the player's setting.
class Haptics {
public:
    static void Init();
    static void Play(HapticTypes type);
    static void Vibrate() { HapticsService::current->Vibrate(); }
    static void ReleaseHaptics() {}

private:
    static inline bool isInitialised = false;
    static inline bool isDeviceValid = true;
};
