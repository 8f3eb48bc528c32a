/*
 * Turns each hit that the particle system reports on an object into one decal requested from a
 * named pool. The pool is looked up once, on creation, so a later change of decalPoolName has no
 * effect.
 */
#include "race/effects/SpawnDecalOnFXCollision.h"

#include "core/Random.h"
#include "engine/effects/Decal.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/Helpers.h"

REGISTER_TYPE(SpawnDecalOnFXCollision);

namespace {

RandomStream looks;  // Only for show: a change to an effect must not change a race.

// Picks a whole multiple of the cell size: 0.25 gives a bound of 4. The small addition keeps a
// quotient such as 3.9999 from being cut down to 3.
float RandomCell(float cellSize) { return cellSize * looks.Range(0, static_cast<int>(1 / cellSize + 1e-3f)); }

}  // namespace

void SpawnDecalOnFXCollision::Describe(Fields<SpawnDecalOnFXCollision>& fields) {
    FIELDS(decalTemplate, system, decalPoolName);
}

void SpawnDecalOnFXCollision::OnCreated() { pool = &DecalPool::Named(decalPoolName); }

void SpawnDecalOnFXCollision::OnParticleHit(SceneObject& other) {
    for (const ParticleSystem::Hit& hit : system->HitsOn(other)) LeaveMark(hit.intersection);
}

void SpawnDecalOnFXCollision::LeaveMark(Vec3 point) {
    Decal& decal = pool->Request(decalTemplate);
    SceneObject& object = decal.Owner();
    object.SetPose(point, FromEuler({90, looks.Range(0.0f, 360.0f), 0}));
    Helpers::SetLayerRecursively(object, Owner().Layer(), true);
    decal.offset = {RandomCell(decal.tiling.x), RandomCell(decal.tiling.y)};
}
