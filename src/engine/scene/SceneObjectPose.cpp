/*
 * Keeps the local pose as the source of truth and derives the world pose from it on demand.
 * Setters in world space convert to the parent's space and end in the local setters, which call
 * MarkMoved on a real change; the next read of World then runs RefreshWorld.
 */
#include "engine/scene/SceneObject.h"

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, being the inverse of a unit quaternion;
    // normalising keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A scale of 0 on some axis leaves no inverse, so every point maps to the local origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void SceneObject::MarkMoved() {
    // Holds because refreshing a child refreshes its ancestors first: nothing fresh ever stands
    // below something stale.
    if (std::exchange(world_.stale, true)) return;  // Then so is everything below it.
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::RefreshWorld() const {
    // The version rises here and not in MarkMoved, so several moves between two reads count as
    // one.
    world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_, world_.version + 1,
              false};
    if (!parent_) return;
    const WorldPose& above = parent_->World();
    world_.matrix = above.matrix * world_.matrix;
    world_.rotation = above.rotation * world_.rotation;
    world_.scale *= above.scale;
}
