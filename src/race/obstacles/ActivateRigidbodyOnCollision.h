#pragma once

#include "engine/scene/Component.h"

class Rigidbody;

/// A prop that stands still until something touches it. Bots run straight into it.
class ActivateRigidbodyOnCollision final : public Component {
public:
    void OnCreated() override;
    void OnContactEnter(const Collision&) override { Wake(); }
    void OnZoneEnter(Collider& other) override;

private:
    void Wake();

    Ref<Rigidbody> rigidbody;
};
