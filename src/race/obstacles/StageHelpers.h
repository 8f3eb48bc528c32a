// Small components that time, straighten, re-parent or draw parts of a stage.
#pragma once

#include "engine/scene/SceneObject.h"

class LineRenderer;
class Rigidbody;

/// Switches its object off after a while. The time is never given back.
class DisableAfterTimer final : public Component {
public:
    float disableWaitDuration = 1;   ///< Seconds.
    bool triggerAfterTouch = false;  ///< They count from the first touch of the screen.

    static void Describe(Fields<DisableAfterTimer>& fields);
    void Tick() override;

private:
    bool started = false;
    float timer = 0;
};

/// Keeps its object turned as its parent is.
class ZeroRotation final : public Component {
public:
    void LateTick() override { Owner().SetLocalRotation(kNoRotation); }
};

/// Keeps its object upright while a limb is limp.
class ZeroRotationWhileRagdolling final : public Component {
public:
    Ref<Rigidbody> rigidbody;
    bool zeroPositionAlso = false;

    static void Describe(Fields<ZeroRotationWhileRagdolling>& fields);
    void LateTick() override;
};

/// Moves its object under another, as it is created.
class ChildToTransform final : public Component {
public:
    bool maintainOffset = false;  ///< It stays where it is, rather than going to its new parent's origin.
    Ref<SceneObject> targetParent;

    static void Describe(Fields<ChildToTransform>& fields);
    void OnCreated() override;
};

/// Draws a line through the active objects below a container, depth first.
class StraightLine final : public Component {
public:
    Ref<SceneObject> pointContainer;  ///< Its own object by default.
    bool autoUpdate = false;          ///< Every frame, and not only on activation.
    bool loop = false;
    Vec3 offset{0};
    Ref<LineRenderer> lineRenderer;  ///< The one beside it by default.
    std::vector<Vec3> points;

    static void Describe(Fields<StraightLine>& fields);

    void UpdatePosition();

    void OnActivated() override { UpdatePosition(); }
    void Tick() override;

private:
    void AddPointsBelow(const SceneObject& parent);
};
