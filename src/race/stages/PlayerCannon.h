#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

class Animator;
class SavedAnimCurve;

/// A zone that swallows a bean, and fires it at a target.
class PlayerCannon final : public Component {
public:
    Ref<Animator> animator;
    AssetRef<SavedAnimCurve> launchHeight;  ///< Metres above the straight line, as the flight goes from 0 to 1.
    Ref<SceneObject> target;
    float launchDuration = 1;         ///< Seconds to the target.
    float postLaunchDuration = 0.1f;  ///< Seconds for which it flies on past it.
    bool finishesGame = true;         ///< Landing counts as reaching the finish.
    bool full = false;                ///< It ignores beans meanwhile.

    static void Describe(Fields<PlayerCannon>& fields);
    void OnZoneEnter(Collider& other) override;
};
