/*
 * Flies on an impulse until its time runs out or it has hit too much, then scatters debris and
 * deactivates itself. Activation resets the timer and the impact count, so one object can be shot
 * many times.
 */
#include "race/obstacles/Projectile.h"

#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/obstacles/Debris.h"

REGISTER_TYPE(Projectile);

void Projectile::Describe(Fields<Projectile>& fields) {
    FIELDS(launchForce, rigidbody, duration, impactsToDestroy, removeOnWallImpact, fxColourIndices);
}

void Projectile::Launch(Vec3 dir) {
    // A reused body may still have speed from its last flight, which the impulse would add to.
    rigidbody->SetVelocity(Vec3(0));
    rigidbody->AddForce(dir * launchForce, ForceMode::Impulse);
}

void Projectile::Remove() {
    if (!Owner().IsActiveSelf()) return;  // One step can bring several contacts.
    ScatterDebris(Owner().Position(), fxColourIndices);
    Owner().SetActive(false);
}

void Projectile::OnActivated() {
    impacts = 0;
    endTime = Time::Now() + duration;
}

void Projectile::Tick() {
    if (Time::Now() > endTime) Remove();
}

void Projectile::OnContactEnter(const Collision& collision) {
    const bool hitWall = collision.collider.Owner().Layer() == Consts::wallLayerIndex;
    // With the default of 2, the third contact removes it.
    if (++impacts > impactsToDestroy || (removeOnWallImpact && hitWall)) Remove();
}
