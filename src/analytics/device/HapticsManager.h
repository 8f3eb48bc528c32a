#pragma once

#include "engine/scene/Component.h"

enum class HapticTypes { None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class HapticsManager final : public Component {
public:
    static void Play(HapticTypes, int /*loops*/) {}  // TODO
};
