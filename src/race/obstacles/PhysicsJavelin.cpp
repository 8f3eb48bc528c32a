/*
 * Reacts, as a flying zone, to what it touches: a wall or floor ends the flight, an upright bean
 * is knocked over, and a limp one may be skewered and carried along. `Impale` takes hold of the
 * bean and starts the splashes, while `Strike` freezes the javelin and leaves the pinning to a
 * delayed routine. The joints, colliders and beans it takes are kept in lists, from which
 * `OnDeactivated` undoes the hold.
 */
#include "race/obstacles/PhysicsJavelin.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "race/bean/RagdollHelper.h"
#include "race/effects/FXMaster.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(PhysicsJavelin);

void PhysicsJavelin::Describe(Fields<PhysicsJavelin>& fields) {
    FIELDS(rb, wallPenetration, playerAttachDelay, launchForce, fxFrequency, upwardsForce);
}

void PhysicsJavelin::AttachToObject(Rigidbody& body) {
    fixedJoints.push_back(Owner().Add<FixedJoint>([&](FixedJoint& joint) {
        joint.connectedBody = body;
        joint.oneWay = true;
    }));
}

void PhysicsJavelin::OnDeactivated() {
    // Each list is emptied as its loop begins, so the next flight starts with none of this one's
    // victims.
    for (const Ref<FixedJoint> joint : std::exchange(fixedJoints, {})) PerformBehavioursWithStackTrace::Destroy(joint);
    for (const Ref<Collider> collider : std::exchange(disabledColliders, {}))
        if (collider) collider->SetEnabled(true);
    for (const Ref<Character> bean : std::exchange(attachedCharacters, {}))
        if (bean) Release(*bean);
    rb->SetKinematic(false);
    canKill = true;
}

void PhysicsJavelin::Tick() {
    for (const Ref<Character> bean : attachedCharacters)
        bean->ragdollHelper->hipsRB->AddForce(Owner().Forward() * launchForce + kUp * upwardsForce);
}

void PhysicsJavelin::OnZoneEnter(Collider& other) {
    if (!canKill) return;
    const int layer = other.Owner().Layer();
    if (layer == Consts::wallLayerIndex || layer == Consts::groundLayerIndex) return Strike(other);

    const Rigidbody* body = other.AttachedBody();
    if (!body) return;
    // An upright bean is met through its own tagged body and only falls. Skewering takes a
    // collider attached to some other body, with the character among its parents.
    if (body->Owner().tag == Consts::playerTag) {
        body->Owner().Get<Character>().Stun(true, Character::RagdollReason::Javelin, Vec3(0));
        ManagersMaster::AudioFilesSelectionManager()->PlayRandomAudio(AudioSoundRelationType::SFX_Impaled);
    } else if (Character* bean = other.Owner().FindInParents<Character>()) {
        if (Skewer(*bean, Owner(), Character::DeathReason::Javelined, death)) Impale(*bean);
    }
}

void PhysicsJavelin::Strike(Collider& wall) {
    const Vec3 position = Owner().Position(), forward = Owner().Forward();
    // A negative dot product means that the wall's nearest point lies behind the javelin, so a
    // wall it is flying away from does not stop it.
    if (glm::dot(wall.ClosestPoint(position) - position, forward) < 0) return;

    fxRoutine.Stop();
    Owner().SetPosition(position + forward * wallPenetration);
    // Kinematic, the body stays where it was just set, sunk into the wall. `OnDeactivated` makes
    // it dynamic again for the next flight.
    rb->SetKinematic(true);
    canKill = false;
    StartRoutine(PinVictims());
}

Routine PhysicsJavelin::PinVictims() {
    co_await Seconds(playerAttachDelay);
    for (const Ref<Character> bean : attachedCharacters) bean->ragdollHelper->setKinematic(true);
}

void PhysicsJavelin::Impale(Character& bean) {
    TakeHoldOf(bean);
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_ImpactSpikeTrap,
                                                                         Owner());
    bean.ragdollHelper->hipsRB->AddForce(rb->Velocity() * launchForce, ForceMode::Impulse);
    // Stopping the old routine first keeps a single `Bleed` loop running, with the death effect of
    // the latest bean.
    fxRoutine.Stop();
    fxRoutine = StartRoutine(Bleed(bean.ragdollHelper->customDeathFX));
}

void PhysicsJavelin::TakeHoldOf(Character& bean) {
    for (const Ref<Collider> collider : bean.Owner().FindAllInChildren<Collider>()) {
        // Colliders that are already off are left out of the list, or `OnDeactivated` would switch
        // on ones that were never on.
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        disabledColliders.push_back(collider);
    }
    bean.rigidbody->SetKinematic(true);
    bean.SetEnabled(false);
    // A respawning bean switches off the whole javelin, and so `OnDeactivated` lets go of this
    // bean and of the others it carries.
    bean.onRespawn = [javelin = Ref(this)] { javelin->Owner().SetActive(false); };
    attachedCharacters.push_back(bean);
    AttachToObject(*bean.ragdollHelper->hipsRB);
    bean.Owner().SetParent(&Owner());
}

// It drops, and lies there until it respawns, which is what frees its upright body.
void PhysicsJavelin::Release(Character& bean) {
    bean.onRespawn = {};  // By then this javelin may be on its next flight.
    bean.Owner().SetParent(nullptr);
    bean.SetEnabled(true);
    bean.ragdollHelper->setKinematic(false);
}

Routine PhysicsJavelin::Bleed(FXTypes deathEffect) {
    // The wait is in the loop's step, so the first splash comes at once. The loop has no end of
    // its own and runs until `fxRoutine` is stopped.
    for (;; co_await Seconds(fxFrequency)) {
        FXMaster::EmitFX(FXTypes::Blood, Owner().Position(), {}, Owner());
        FXMaster::EmitFX(deathEffect, Owner().Position());
    }
}
