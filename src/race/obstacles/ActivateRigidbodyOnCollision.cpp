/*
 * Frees a kinematic body on a contact, or when a collider with one of two tags enters its zone.
 * Nothing here makes it kinematic again.
 */
#include "race/obstacles/ActivateRigidbodyOnCollision.h"

#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/developer/PhysicsControlledButton.h"

REGISTER_TYPE(ActivateRigidbodyOnCollision);

void ActivateRigidbodyOnCollision::OnCreated() {
    rigidbody = Owner().Find<Rigidbody>();
    // With the switch off, the prop is loose from the start.
    if (!PhysicsControlledButton::physicsControlled) Wake();
}

void ActivateRigidbodyOnCollision::OnZoneEnter(Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (tag == Consts::playerTag || tag == Consts::disableKinematicTag) Wake();
}

void ActivateRigidbodyOnCollision::Wake() {
    if (rigidbody) rigidbody->SetKinematic(false);
}
