/*
 * Keeps an object's last two poses and shows a blend of them. Each physics step puts the newest
 * recorded pose back, then records the one that the step leaves, through its own routine or the
 * updater's call. Each frame blends the two by the controller's shared factor, so the controller
 * has to tick first.
 */
#include "race/bean/InterpolatedTransform.h"

#include "engine/resources/Fields.h"
#include "race/bean/InterpolationController.h"

REGISTER_TYPE(InterpolatedTransform);
REGISTER_TYPE(InterpolatedTransformUpdater);

void InterpolatedTransform::Describe(Fields<InterpolatedTransform>& fields) {
    fields.Priority(InterpolationController::kPriority + 1);
    FIELDS(physicsDriven);
}

InterpolatedTransform::TransformData InterpolatedTransform::Current() const {
    return {Owner().LocalPosition(), Owner().LocalRotation()};
}

void InterpolatedTransform::ForgetPreviousTransforms() {
    m_lastTransforms.fill(Current());
    m_newTransformIndex = 0;
}

void InterpolatedTransform::ForgetPreviousRotations() {
    // The positions stay, so a glide under way goes on, while equal rotations leave the blend
    // nothing to swing through.
    for (TransformData& pose : m_lastTransforms) pose.rotation = Owner().LocalRotation();
}

void InterpolatedTransform::LateFixedUpdate() {
    // Takes over the older slot: with index 0 the pose goes into slot 1, and slot 0 becomes the
    // older.
    m_newTransformIndex = OldTransformIndex();
    m_lastTransforms[m_newTransformIndex] = Current();
}

void InterpolatedTransform::PhysicsTick() {
    const TransformData& newest = m_lastTransforms[m_newTransformIndex];
    // Frames leave a blended pose on the object, and the step would otherwise move on from that.
    Owner().SetLocalPosition(newest.position);
    Owner().SetLocalRotation(newest.rotation);
    if (physicsDriven) StartRoutine(RecordAfterStep());
}

Routine InterpolatedTransform::RecordAfterStep() {
    co_await NextPhysicsStep();
    LateFixedUpdate();
}

void InterpolatedTransform::Tick() {
    const TransformData &older = m_lastTransforms[OldTransformIndex()], &newer = m_lastTransforms[m_newTransformIndex];
    const float factor = InterpolationController::InterpolationFactor();
    // When the next step is late the factor passes 1, and the position runs on beyond the newest
    // pose.
    Owner().SetLocalPosition(LerpUnclamped(older.position, newer.position, factor));
    Owner().SetLocalRotation(Slerp(older.rotation, newer.rotation, factor));
}

void InterpolatedTransformUpdater::Describe(Fields<InterpolatedTransformUpdater>& fields) { fields.Priority(100); }

void InterpolatedTransformUpdater::OnCreated() { m_interpolatedTransform = Owner().Get<InterpolatedTransform>(); }
