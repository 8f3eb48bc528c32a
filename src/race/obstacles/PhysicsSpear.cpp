/*
 * Decides, when a bean touches the spikes, between death and a throw, by whether they rose in the
 * last frame. `LateTick` keeps that answer in `readyToImpale` for `OnZoneEnter` to read.
 */
#include "race/obstacles/PhysicsSpear.h"

#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(PhysicsSpear);

void PhysicsSpear::Describe(Fields<PhysicsSpear>& fields) { FIELDS(attachDelay, ragdollForce); }

void PhysicsSpear::OnCreated() {
    rigidbody = Owner().Find<Rigidbody>();
    lastHeight = Owner().Position().y;
}

void PhysicsSpear::LateTick() {
    const float height = Owner().Position().y;
    // Compares with the previous height and stores the new one in a single step. A move from 1.0
    // to 1.2 is a rise; staying at 1.2 is not.
    readyToImpale = height > std::exchange(lastHeight, height);
}

void PhysicsSpear::OnZoneEnter(Collider& other) {
    const bool isLimb = other.Owner().Layer() == Consts::ragdollIndex;
    Character* bean = isLimb ? other.Owner().FindInParents<Character>() : RunnerOf(other);
    if (!bean) return;

    if (readyToImpale) {
        // A bean that `Skewer` turns down gets neither the splatter nor the sound.
        if (!Skewer(*bean, Owner(), Character::DeathReason::Spiked, death)) return;
        bean->Splatter(bean->position + kUp);
    } else {
        const Vec3 away = Normalized(bean->position - Owner().Position());
        bean->Stun(true, Character::RagdollReason::SideOfSpears, away * ragdollForce);
    }
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_ImpactSpikeTrap,
                                                                         Owner());
}
