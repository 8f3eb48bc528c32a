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
    // Blended angle by angle, 350 and 10 degrees would meet at 180: the turn between them goes the short way.
    const Quat targetRot = Slerp(parent->Rotation(), targetParent->Rotation(), weight);
    Owner().SetPose(targetPos, targetRot);
}
