#include "foundation/PerformBehavioursWithStackTrace.h"

#include "core/CallStack.h"

#include <unordered_map>

namespace {

struct Record {
    Ref<Object> object;  ///< Tells the object from a later one at the same address.
    CallStack stack;
};

std::unordered_map<const Object*, Record> destroyedObjectsStackTrace;

void Remember(Ref<Object> object) {
    // Nobody can ask about an object that has gone.
    std::erase_if(destroyedObjectsStackTrace, [](const auto& entry) { return !entry.second.object; });
    destroyedObjectsStackTrace[object.Get()] = {object, CallStack::Capture()};
}

std::string Recall(const Object* object) {
    const auto found = destroyedObjectsStackTrace.find(object);
    return found != destroyedObjectsStackTrace.end() && found->second.object ? found->second.stack.ToText() : "";
}

}  // namespace

void PerformBehavioursWithStackTrace::Destroy(Ref<Object> object, float delay) {
    if (!object) return;
    Remember(object);
    object->Destroy(delay);
}

void PerformBehavioursWithStackTrace::DestroyImmediate(Ref<Object> object) {
    if (!object) return;
    Remember(object);
    object->DestroyNow();
}

std::string PerformBehavioursWithStackTrace::GetDestroyedStackTrace(const SceneObject* object) {
    return Recall(object);
}

std::string PerformBehavioursWithStackTrace::GetDestroyedStackTrace(const Component* component) {
    if (!component) return "";
    const std::string own = Recall(component);
    return own.empty() ? Recall(&component->Owner()) : own;
}
