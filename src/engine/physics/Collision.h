#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

/// A contact, as one of its two sides sees it.
struct Collision {
    Collider& collider;    ///< The other side's.
    Rigidbody* rigidbody;  ///< The other side's, or null.
    Vec3 point;
    Vec3 normal;    ///< Away from the other side.
    float impulse;  ///< Mass times closing speed; zero on exit.
};
