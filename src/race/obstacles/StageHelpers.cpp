/*
 * Times an object's switching off, straightens it while a body is simulated, re-parents it on
 * creation, and feeds a line renderer from a hierarchy. The components are independent of one
 * another.
 */
#include "race/obstacles/StageHelpers.h"

#include "engine/effects/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(DisableAfterTimer);
REGISTER_TYPE(ZeroRotation);
REGISTER_TYPE(ZeroRotationWhileRagdolling);
REGISTER_TYPE(ChildToTransform);
REGISTER_TYPE(StraightLine);

void DisableAfterTimer::Describe(Fields<DisableAfterTimer>& fields) { FIELDS(disableWaitDuration, triggerAfterTouch); }

void DisableAfterTimer::Tick() {
    const std::span<const Touch> touches = Input::Touches();
    // The |= latches: a touch is in its Began phase only briefly, but counting has to go on
    // afterwards.
    started |= !triggerAfterTouch || (!touches.empty() && touches.front().phase == Touch::Phase::Began);
    if (!started) return;
    timer += Time::Delta();
    if (timer >= disableWaitDuration) Owner().SetActive(false);
}

void ZeroRotationWhileRagdolling::Describe(Fields<ZeroRotationWhileRagdolling>& fields) {
    FIELDS(rigidbody, zeroPositionAlso);
}

void ZeroRotationWhileRagdolling::LateTick() {
    if (rigidbody->IsKinematic()) return;
    // This clears the world rotation, whereas ZeroRotation clears the local one, so a tilted
    // parent does not tilt this object.
    Owner().SetRotation(kNoRotation);
    if (zeroPositionAlso) Owner().SetLocalPosition(Vec3(0));
}

void ChildToTransform::Describe(Fields<ChildToTransform>& fields) { FIELDS(maintainOffset, targetParent); }

void ChildToTransform::OnCreated() {
    Owner().SetParent(targetParent.Get(), maintainOffset ? SceneObject::Keep::WorldPose : SceneObject::Keep::LocalPose);
    if (!maintainOffset) Owner().SetLocalPosition(Vec3(0));
}

void StraightLine::Describe(Fields<StraightLine>& fields) {
    FIELDS(pointContainer, autoUpdate, loop, offset, lineRenderer);
}

void StraightLine::UpdatePosition() {
    if (!pointContainer) pointContainer = Owner();
    if (!lineRenderer) lineRenderer = Owner().Get<LineRenderer>();
    points.clear();
    AddPointsBelow(*pointContainer);
    // Repeating the first point closes the line. The check matters because front() on an empty
    // vector is undefined.
    if (loop && !points.empty()) points.push_back(points.front());
    lineRenderer->points = points;
}

void StraightLine::Tick() {
    if (autoUpdate) UpdatePosition();
}

void StraightLine::AddPointsBelow(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        // Skipping an inactive child skips its whole subtree too. Active children A, holding A1,
        // and B give the order A, A1, B.
        if (!child->IsActiveSelf()) continue;
        points.push_back(child->Position() + offset);
        AddPointsBelow(*child);
    }
}
