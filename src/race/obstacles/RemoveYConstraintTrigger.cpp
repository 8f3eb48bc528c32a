#include "race/obstacles/RemoveYConstraintTrigger.h"

#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "race/bean/Character.h"

REGISTER_TYPE(RemoveYConstraintTrigger);

namespace {

Character* RunnerOf(const Collider& collider) {
    const Rigidbody* body = collider.Owner().tag == Consts::playerTag ? collider.AttachedBody() : nullptr;
    return body ? body->Owner().Find<Character>() : nullptr;
}

}  // namespace

void RemoveYConstraintTrigger::OnZoneEnter(Collider& other) {
    if (Character* bean = RunnerOf(other)) bean->SetShouldHaveYConstraint(false);
}

void RemoveYConstraintTrigger::OnZoneExit(Collider& other) {
    if (Character* bean = RunnerOf(other)) bean->SetShouldHaveYConstraint(true);
}
