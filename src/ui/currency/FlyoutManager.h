#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"
#include "progression/catalogue/CurrencyTypes.h"
#include "progression/goals/GoalTypes.h"
#include "ui/currency/FlyoutTypes.h"

#include <optional>

class FlyoutManager final : public Component {
public:
    static inline Ref<FlyoutManager> instance;

    void Spawn(CurrencyTypes, Vec3 /*start*/, SpawnSpace, int /*amount*/, FlyoutAnim,
               std::optional<SpawnSpace> /*targetSpace*/, std::optional<Vec3> /*target*/, GoalTypes) {}  // TODO
};
