/*
 * Shoots pooled projectiles on a timed routine that warns the landing mark before each shot.
 * `SpawnProjectile` ends itself once a shot falls outside a round, and `Tick` starts it again when
 * a round is on. An inactive projectile counts as idle, so one returns to the pool simply by
 * deactivating.
 */
#include "race/obstacles/ProjectileSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "race/GameManager.h"
#include "race/obstacles/MarkerTriggers.h"
#include "race/obstacles/Projectile.h"

REGISTER_TYPE(ProjectileSpawner);

namespace {

constexpr int kFirstPoolSize = 2;

bool IsRoundOn() {
    return GameManager::state == GameManager::State::Countdown || GameManager::state == GameManager::State::Gameplay;
}

}  // namespace

void ProjectileSpawner::Describe(Fields<ProjectileSpawner>& fields) {
    FIELDS(animator, landPositionAnimator, spawnTransform, projectileTemplate, frequency, timeBeforeShootToEnableMarker,
           offset);
}

void ProjectileSpawner::PopulatePool() {
    for (int i = 0; i < kFirstPoolSize; ++i) AddToPool(nullptr);
}

Routine ProjectileSpawner::SpawnProjectile() {
    co_await Seconds(offset);
    do {
        // The two waits add up to one `frequency`: with 3 seconds and a lead of 1, it waits 2,
        // warns, waits 1 and shoots.
        co_await Seconds(frequency - timeBeforeShootToEnableMarker);
        landPositionAnimator->SetTrigger(aboutToLandTrigger);
        co_await Seconds(timeBeforeShootToEnableMarker);
        Shoot();
    } while (IsRoundOn());
}

void ProjectileSpawner::OnFirstFrame() {
    PopulatePool();
    firing_ = StartRoutine(SpawnProjectile());
}

void ProjectileSpawner::Tick() {
    // A restarted routine waits out `offset` again before its beat begins.
    if (IsRoundOn() && !firing_.IsRunning()) firing_ = StartRoutine(SpawnProjectile());
}

void ProjectileSpawner::OnDeactivated() {
    // The first projectiles are placed without a parent, so deactivating this object would not
    // reach them.
    for (const Ref<Projectile> projectile : projectilePool)
        if (projectile) projectile->Owner().SetActive(false);
}

void ProjectileSpawner::OnDestroyed() {
    for (const Ref<Projectile> projectile : projectilePool)
        if (projectile) projectile->Owner().Destroy();
}

void ProjectileSpawner::Shoot() {
    landPositionAnimator->SetTrigger(fireTrigger);
    if (animator) animator->SetTrigger(fireTrigger);

    Projectile& projectile = IdleProjectile();
    projectile.Owner().SetPose(spawnTransform->Position(), spawnTransform->Rotation());
    // Activation comes after the pose, so that the projectile appears at the muzzle, and before
    // the launch, so that its timer and impact count are fresh.
    projectile.Owner().SetActive(true);
    projectile.Launch(spawnTransform->Forward());
}

Projectile& ProjectileSpawner::IdleProjectile() {
    for (const Ref<Projectile> projectile : projectilePool)
        if (!projectile->Owner().IsActiveSelf()) return *projectile;
    // With every projectile in flight the pool grows by one, and the new one stays in it for later
    // shots.
    return AddToPool(&Owner());
}

Projectile& ProjectileSpawner::AddToPool(SceneObject* parent) {
    SceneObject& object = projectileTemplate->Place(parent);
    // Inactive marks it as idle. `Shoot` activates it once it has been posed.
    object.SetActive(false);
    return *projectilePool.emplace_back(object.Get<Projectile>());
}
