#pragma once

#include "engine/scene/Component.h"

#include <string>

class Animator;

/// Starts an animator somewhere at random, so that a row of equal props moves out of step.
class AnimationStart final : public Component {
public:
    struct AnimFloat {
        std::string name;
        float minValue = 0, maxValue = 0;

        static void Describe(Fields<AnimFloat>& fields);
    };

    Ref<Animator> targetAnimator;
    std::string defaultAnimName;
    float minNormStart = 0, maxNormStart = 0.5f;  ///< Shares of the clip.
    float minSpeed = 1, maxSpeed = 1;
    std::vector<std::string> startBools;
    std::vector<AnimFloat> startFloats;

    static void Describe(Fields<AnimationStart>& fields);
    void OnActivated() override;
};
