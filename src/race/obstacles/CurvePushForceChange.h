#pragma once

#include "engine/scene/Component.h"

class ForceMultiplier;

/// How a thruster's colliders throw beans, from some moment of each thrust on.
struct CurvePushForceChange {
    float evalTime = 0;  ///< Seconds into the thrust.
    float horizontalForceMultiplier = 1;
    float verticalForceMultiplier = 1;
    float horizontalForceAddition = 0;
    float verticalForceAddition = 0;
    bool modifiesTags = false;  ///< Whether `shouldRagdoll` counts.
    bool shouldRagdoll = true;

    static void Describe(Fields<CurvePushForceChange>& fields);
    void ApplyToForceMultiplier(ForceMultiplier& target) const;
};
