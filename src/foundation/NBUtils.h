#pragma once

#include "engine/scene/SceneObject.h"

namespace NBUtils::Transforms {

/// "Canvas/Menu/Hint1".
std::string GetFullName(const SceneObject& object);
inline std::string GetFullName(const Component& component) { return GetFullName(component.Owner()); }
/// Puts the child exactly where the parent is.
void ParentAndResetTransform(SceneObject& child, SceneObject* parent);
/// At the end of the frame.
void RemoveAllChildren(SceneObject& parent);
void SetLayerRecursively(SceneObject& parent, int layer);

}  // namespace NBUtils::Transforms

/// Touch input for whatever wants exactly one finger.
namespace NBUtils::Input {

int GetTouchCount();
inline bool IsTouching() { return GetTouchCount() == 1; }
bool JustTouchedDown();
inline bool JustTouchedUp() { return GetTouchCount() == 0; }
/// The finger's screen point; without exactly one finger, false and the last point reported.
bool GetTouchPosition(Vec3& position);

}  // namespace NBUtils::Input
