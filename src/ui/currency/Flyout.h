#pragma once

#include "engine/scene/SceneObject.h"
#include "progression/catalogue/CurrencyTypes.h"
#include "progression/goals/GoalTypes.h"
#include "ui/currency/FlyoutTypes.h"

/// One piece of currency and the way that it is to fly. Points are on the interface, in screen pixels.
struct FlyoutData {
    CurrencyTypes type = CurrencyTypes::Coins;
    int value = 0;  ///< Added to the shown balance when it lands.
    Vec3 start{0}, target{0};
    FlyoutAnim anim = FlyoutAnim::Direct;
    float duration = 0;        ///< Game seconds.
    float curveAmplitude = 0;  ///< Sideways, as a share of the distance. Negative bends the other way.
    float squiggleAmp = 0;     ///< Likewise.
    float squiggleFreq = 0;    ///< Half waves along the way.
    GoalTypes goalType{};      ///< What earned it.
};

/// A piece in flight.
struct Flyout : FlyoutData {
    Ref<SceneObject> coin;
    float time = 0;
    Vec3 startCross{0};  ///< To the side that it bends to, and as long as the flight.

    void StartFlyout(const FlyoutData& data);
    /// `progress` is 0..1.
    Vec3 PositionAt(float progress) const;
};
