#include "race/bean/CharacterSlice.h"

#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(CharacterSlice);

namespace {

constexpr float kBlastRadius = 10;

}  // namespace

void CharacterSlice::Describe(Fields<CharacterSlice>& fields) { FIELDS(rigidbody, body, force, spin); }

void CharacterSlice::ExecuteSlice() {
    PutBack();
    if (!rigidbody) return;
    rigidbody->SetKinematic(false);
    rigidbody->AddExplosionForce(force, Owner().Position(), kBlastRadius);
    rigidbody->SetAngularVelocity(Owner().Rotation() * spin);
}

void CharacterSlice::ResetSlice() {
    PutBack();
    Owner().SetActive(false);
}

void CharacterSlice::PutBack() {
    if (rigidbody) rigidbody->SetKinematic(true);
    body->SetLocalPosition(Vec3(0));
    body->SetLocalRotation(kNoRotation);
}
