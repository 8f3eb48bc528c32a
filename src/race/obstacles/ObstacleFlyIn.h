#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

class Character;
class SavedAnimCurve;

/// Waits where it is authored, and flies to its place as the nearest bean comes close to that.
class ObstacleFlyIn final : public Component {
public:
    Ref<SceneObject> target;
    /// Closeness is 1 within the sum of these, and falls as `outerRadius` over the distance beyond `innerRadius`.
    float innerRadius = 1, outerRadius = 6;
    AssetRef<SavedAnimCurve> flyinCurve;  ///< The share of the way flown, by closeness.

    static void Describe(Fields<ObstacleFlyIn>& fields);

    void Init(Ref<SceneObject> newTarget, float newInnerRadius, float newOuterRadius,
              AssetRef<SavedAnimCurve> newFlyinCurve);
    Routine CalculateClosestPlayer();

    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    float DistanceTo(const Character& bean) const;

    Vec3 startPosition{0};
    Ref<Character> closestChar;
    RoutineHandle calcPlayerRoutine;
};

/// Holds the settings of a group of fly-ins for whoever lays them out. It does nothing in play.
class ObstacleFlyInMulti final : public Component {
public:
    std::vector<Ref<Collider>> colliders;
    Ref<SceneObject> target;
    float innerRadius = 1, outerRadius = 6;
    AssetRef<SavedAnimCurve> flyinCurve;

    static void Describe(Fields<ObstacleFlyInMulti>& fields);
    void RebuildFlyins() {}
};
