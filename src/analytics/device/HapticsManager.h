#pragma once

#include "engine/scene/Component.h"

enum class HapticTypes { None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class HapticsManager final : public Component {
public:
    static inline bool DeviceValid = false;  // TODO

    static bool IsHapticsEnabled() { return false; }  // TODO
    static void ToggleHaptics() {}                    // TODO
    static void Play(HapticTypes, int /*loops*/) {}   // TODO
};
