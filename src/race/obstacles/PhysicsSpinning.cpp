#include "race/obstacles/PhysicsSpinning.h"

#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(PhysicsSpinning);

namespace {

/// The same turn, `times` over. By its sine, since a float cannot tell small angles apart by their cosine.
Quat Repeated(Quat turn, float times) {
    const Vec3 axis(turn.x, turn.y, turn.z);
    if (axis == Vec3(0)) return kNoRotation;
    return glm::angleAxis(2 * std::atan2(glm::length(axis), turn.w) * times, glm::normalize(axis));
}

}  // namespace

void PhysicsSpinning::Describe(Fields<PhysicsSpinning>& fields) { FIELDS(spinSpeed, spinTarget, spinAxis); }

void PhysicsSpinning::OnFirstFrame() {
    quatRotOffset = FromEuler(spinAxis);
    rotation = Owner().Rotation();
}

void PhysicsSpinning::Tick() {
    rotation = glm::normalize(rotation * Repeated(quatRotOffset, Time::Delta() * spinSpeed));
    spinTarget->Owner().SetRotation(rotation);
}
