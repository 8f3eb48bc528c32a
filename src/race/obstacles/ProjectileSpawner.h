#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

class Animator;
class Projectile;
class Template;

/// A launcher: it warns and shoots at a steady beat, through the countdown and the race of every round on its stage.
class ProjectileSpawner final : public Component {
public:
    Ref<Animator> animator;              ///< Optional. Gets "Fire".
    Ref<Animator> landPositionAnimator;  ///< The mark on the floor. Gets "AboutToLand", then "Fire".
    Ref<SceneObject> spawnTransform;     ///< It shoots from here, along z.
    AssetRef<Template> projectileTemplate;
    float frequency = 1;                      ///< Seconds between shots.
    float timeBeforeShootToEnableMarker = 0;  ///< Seconds.
    float offset = 0;                         ///< Seconds before the beat begins.

    std::vector<Ref<Projectile>> projectilePool;

    static void Describe(Fields<ProjectileSpawner>& fields);

    void PopulatePool();
    /// Shoots until a shot falls outside a round.
    Routine SpawnProjectile();

    void OnFirstFrame() override;
    void Tick() override;
    // Its projectiles are not all below it, and must not outstay its stage.
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void Shoot();
    Projectile& IdleProjectile();
    Projectile& AddToPool(SceneObject* parent);

    RoutineHandle firing_;
};
