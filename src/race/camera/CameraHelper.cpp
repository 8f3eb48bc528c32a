/*
 * Holds small camera aids: a conversion from world to canvas, a lookup of the interface camera,
 * and two components that turn or move their object each tick. The conversion and the sign read
 * the shared UIManager and GameCamera instances, which must exist by then.
 */
#include "race/camera/CameraHelper.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "race/camera/GameCamera.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(TestFaceCamera);
REGISTER_TYPE(DelayedFollowObject);

Vec2 CameraHelper::WorldToCanvas(const Camera& camera, Vec3 point) {
    // The viewport's middle is 0.5, so a point at (0.75, 0.5) on a canvas of 1920 by 1080 gives
    // (480, 0).
    return (Vec2(camera.WorldToViewport(point)) - 0.5f) * UIManager::instance->canvas->Size();
}

Camera* CameraExtension::GetUICamera() {
    static Ref<Camera> uiCamera;
    // The camera found is kept between calls, and searched for again only while the reference is
    // empty.
    if (!uiCamera) uiCamera = Camera::Tagged("UICamera");
    if (uiCamera) return uiCamera.Get();
    Log::Warning("Camera tagged 'UICamera' does not exist, tag UI Camera correctly. Returning Main Camera instead.");
    return Camera::Main();
}

void TestFaceCamera::PhysicsTick() {
    const SceneObject& viewer = GameCamera::instance->Owner();
    // Looks along the line from the viewer to the object, and borrows the viewer's up so that it
    // tilts along with the camera.
    Owner().SetRotation(LookRotation(Owner().Position() - viewer.Position(), viewer.Up()));
}

void DelayedFollowObject::Describe(Fields<DelayedFollowObject>& fields) { FIELDS(targetObject, lerpFactor); }

// Under a parent, it would be carried along at once instead of trailing.
void DelayedFollowObject::OnCreated() { Owner().SetParent(nullptr); }

void DelayedFollowObject::LateTick() {
    if (!targetObject) return PerformBehavioursWithStackTrace::Destroy(Owner());
    // A hidden target only hides the follower, while one that is gone destroys it.
    if (!targetObject->IsActiveInHierarchy()) return Owner().SetActive(false);
    Owner().SetPosition(
        Helpers::ExponentialDecayLerp(Owner().Position(), targetObject->Position(), Time::Delta(), lerpFactor));
}
