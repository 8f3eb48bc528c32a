// Ways to turn props that nothing collides with.
#pragma once

#include "engine/scene/SceneObject.h"

class Slider;

/// Turns every Rotator about y, in one pass.
class RotatorManager final : public Component {
public:
    float speed = 0;         ///< Degrees a second.
    Vec3 offsetRotation{0};  ///< Stays at zero: the shared turn is about y alone.

    static void Describe(Fields<RotatorManager>& fields);

    /// `offset` is the degrees by which it is ahead of the rest.
    void AddRotator(SceneObject& rotator, float offset);
    void RemoveRotator(SceneObject& rotator);

    void Tick() override;

private:
    std::vector<Ref<SceneObject>> rotators;
    std::vector<float> offsets;
    Vec3 rotation{0};
};

/// Turns along with all its kind, at a phase that its place decides.
class Rotator final : public Component {
public:
    float xPosOffset = 0, zPosOffset = 0;  ///< Degrees for each metre.

    static void Describe(Fields<Rotator>& fields);
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Turns by itself.
class RotatorUtility final : public Component {
public:
    enum class Space { World, Self };

    float speed = 1;
    Vec3 vector{0};  ///< Degrees a second at a speed of 1.
    bool randomOffset = false;
    Space space = Space::Self;

    static void Describe(Fields<RotatorUtility>& fields);
    void OnFirstFrame() override;
    void Tick() override;

private:
    void Rotate(Vec3 degrees, Space within);
};

/// Is posed by a slider.
class RotateByPercent final : public Component {
public:
    Vec3 startEuler{0}, endEuler{0};
    Ref<SceneObject> trans;  ///< Its own object by default.

    static void Describe(Fields<RotateByPercent>& fields);

    /// 0..1.
    void UpdateRotation(float percent);
    void UpdateRotation(Ref<Slider> slider);
};
