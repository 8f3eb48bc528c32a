#include "foundation/NB_ParentConstraint.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(NB_ParentConstraint);

void NB_ParentConstraint::Describe(Fields<NB_ParentConstraint>& fields) {
    FIELDS(isEnabled, weight, targetParent, parent);
    METHODS(UpdateConstraint);
}

void NB_ParentConstraint::UpdateConstraint() {
    if (!isEnabled) return;
    if (!parent) parent = Owner().Parent();
    if (!parent || !targetParent) return;
    const Vec3 targetPos = Lerp(parent->Position(), targetParent->Position(), weight);
    const Vec3 targetRot = Lerp(parent->Euler(), targetParent->Euler(), weight);
    Owner().SetPose(targetPos, FromEuler(targetRot));
}
