/*
 * Pushes bodies for as long as they stay in the zone, and tells a bean when it gets on and off. On
 * entry the bean also learns the speed that the belt can give it.
 */
#include "race/obstacles/ConveyorPad.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "race/bean/Character.h"
#include "ui/audio/AudioFilesSelectionManager.h"

REGISTER_TYPE(ConveyorPad);

namespace {

Character* RiderOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedBody();
    return body && body->Owner().tag == Consts::playerTag ? body->Owner().Find<Character>() : nullptr;
}

}  // namespace

void ConveyorPad::Describe(Fields<ConveyorPad>& fields) { FIELDS(force); }

float ConveyorPad::SpeedOf(const Rigidbody& body) const {
    const float drag = std::max(body.drag.x, body.drag.z);
    // Push and drag balance when force equals mass times drag times speed: 200 newtons on a mass
    // of 10 with a drag of 4 give 5. Without drag there is no such balance.
    return drag > 0 ? glm::length(force) / (body.mass * drag) : Rigidbody::kNoLimit;
}

void ConveyorPad::OnZoneEnter(Collider& other) {
    Character* bean = RiderOf(other);
    if (!bean) return;
    bean->ToggleConveyorPad(true, SpeedOf(*bean->rigidbody));
    ManagersMaster::AudioFilesSelectionManager()->PlayRandomSpatialAudio(AudioSoundRelationType::SFX_UseSpeedPad,
                                                                         Owner());
}

void ConveyorPad::OnZoneStay(Collider& other) {
    // Uses the rotation stored on creation, so turning the pad later does not turn its push.
    if (Rigidbody* body = other.AttachedBody()) body->AddForce(rotation * force);
}

void ConveyorPad::OnZoneExit(Collider& other) {
    if (Character* bean = RiderOf(other)) bean->ToggleConveyorPad(false);
}
