#pragma once

#include "engine/scene/SceneObject.h"

/// Destroys objects and remembers who asked, so that one that vanishes unexpectedly can name the culprit.
/// An absent object is ignored.
namespace PerformBehavioursWithStackTrace {

/// At the end of the frame, or after `delay` seconds of game time.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyImmediate(Ref<Object> object);

/// Empty for an object that was not destroyed through here. Ask no later than its OnDestroyed.
std::string GetDestroyedStackTrace(const SceneObject* object);
/// The component's own record, or else its object's.
std::string GetDestroyedStackTrace(const Component* component);

}  // namespace PerformBehavioursWithStackTrace
