// Between our maths and Bullet's. Only this module's source files include it.
#pragma once

#include "engine/physics/Pose.h"

#include <LinearMath/btTransform.h>

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quat turn = pose.rotation;
    // btQuaternion takes w last, whereas Quat's constructor takes it first. Mixing them up still
    // compiles but gives another rotation.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
    // Bullet derives this from the transform's matrix, so the signs may come back reversed, which
    // is still the same rotation.
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}
