#pragma once

#include "engine/scene/SceneObject.h"

class PhysicsControlledButton final : public Component {
public:
    /// False moves beans by position, rather than by force.
    static inline bool physicsControlled = true;
    static inline Ref<PhysicsControlledButton> instance;

    Ref<SceneObject> check;

    static void Describe(Fields<PhysicsControlledButton>& fields);

    void TogglePhysicsControlled();

    void OnCreated() override { instance = this; }
    void OnFirstFrame() override { check->SetActive(physicsControlled); }
};
