#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

/// Shows a newcomer how to run whenever a race is on and no finger is down. Once the player has got the idea it
/// deactivates its object, which an FTUEOneShot beside it remembers.
class SteeringHint final : public Component {
public:
    Ref<CanvasGroup> picture;
    float secondsToLearn = 4;  ///< Of running, in all.
    float fadeTime = 0.2f;     ///< Seconds.

    static void Describe(Fields<SteeringHint>& fields);

    void Tick() override;

private:
    float secondsRun = 0;
};
