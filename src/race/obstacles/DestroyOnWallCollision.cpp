/*
 * Answers a contact with the wall layer by scattering debris and destroying the object; contacts
 * with other layers do nothing.
 */
#include "race/obstacles/DestroyOnWallCollision.h"

#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "race/obstacles/Debris.h"

REGISTER_TYPE(DestroyOnWallCollision);

void DestroyOnWallCollision::Describe(Fields<DestroyOnWallCollision>& fields) { FIELDS(fxColourIndices); }

void DestroyOnWallCollision::OnContactEnter(const Collision& collision) {
    if (collision.collider.Owner().Layer() != Consts::wallLayerIndex) return;
    // Comes before the destruction because it needs the object's position and colours.
    ScatterDebris(Owner().Position(), fxColourIndices);
    PerformBehavioursWithStackTrace::Destroy(Owner());
}
