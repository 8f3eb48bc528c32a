#pragma once

#include "engine/scene/Component.h"

#include <string>

class Animator;
class Rigidbody;

/// A contraption that a clip moves: it sets off the clip at a steady beat while the race runs.
class PhysicsAnim final : public Component {
public:
    Ref<Animator> animator;
    float cooldown = 1;    ///< Seconds from one trigger to the next.
    float timeOffset = 0;  ///< Seconds by which the beat is late.
    std::string animTrigger;
    float speed = 1;  ///< Of the animator.
    Ref<Rigidbody> launchRigidbody;

    static void Describe(Fields<PhysicsAnim>& fields);

    /// For the clip's events: between these two, `launchRigidbody` knocks beans over.
    void EnableTrigger();
    void DisableTrigger();

    void OnFirstFrame() override;
    void Tick() override;

private:
    float startTime = 0;
};
