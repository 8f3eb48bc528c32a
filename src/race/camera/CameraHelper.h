#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

class Camera;

namespace CameraHelper {

/// Where a point that `camera` sees lies on the interface's root canvas, from its centre.
Vec2 WorldToCanvas(const Camera& camera, Vec3 point);

}  // namespace CameraHelper

namespace CameraExtension {

/// The camera tagged "UICamera"; failing that, the main one.
Camera* GetUICamera();

}  // namespace CameraExtension

/// Keeps its object's back to the game camera, as a sign that is to be read must.
class TestFaceCamera final : public Component {
public:
    void PhysicsTick() override;
};

/// Leaves its parent and trails after a target, whose fate it shares.
class DelayedFollowObject final : public Component {
public:
    Ref<SceneObject> targetObject;
    float lerpFactor = 0;  ///< The share of the way that it catches up in a second.

    static void Describe(Fields<DelayedFollowObject>& fields);
    void OnCreated() override;
    void LateTick() override;
};
