// Entering the scene, switching on and off, and destruction. Any callback may do any of these to any object, so each
// pass first collects its components and then looks again at every one just before calling it.
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace {

bool IsActiveUpTo(const SceneObject& object, const SceneObject& root) {
    return object.IsActiveSelf() && (&object == &root || !object.Parent() || IsActiveUpTo(*object.Parent(), root));
}

}  // namespace

void SceneObject::Enter(SceneObject* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();

    std::vector<Component*> components;
    ForEachInTree([&](SceneObject& object) {
        object.activeInHierarchy_ = object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
        components.insert(components.end(), object.components_.begin(), object.components_.end());
    });
    std::ranges::sort(components, {}, &Component::Order);
    for (Component* component : components)
        if (IsActiveUpTo(component->Owner(), *this)) component->Create();
    for (Component* component : components) component->RefreshLive();
}

void SceneObject::Wake(Component& component) {
    if (activeInHierarchy_) component.Create();
    component.RefreshLive();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void SceneObject::CollectSwitched(std::vector<Component*>& switched) {
    const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (std::exchange(activeInHierarchy_, active) == active) return;
    switched.insert(switched.end(), components_.begin(), components_.end());
    for (SceneObject* child : children_) child->CollectSwitched(switched);
}

void SceneObject::RefreshActivity() {
    if (!parent_ && !std::ranges::count(Scene::roots_, this)) return;  // Dormant: it has not entered the scene.

    std::vector<Component*> switched;
    CollectSwitched(switched);
    if (switched.empty()) return;
    if (!activeInHierarchy_) Routines::StopInactive();

    std::ranges::sort(switched, {}, &Component::Order);
    for (Component* component : switched)
        if (component->Owner().activeInHierarchy_) component->Create();
    for (Component* component : switched) component->RefreshLive();
}

void SceneObject::Dismantle() {
    // Deactivation comes first, and is a child's last chance to be moved to safety.
    RefreshActivity();

    std::vector<SceneObject*> objects;
    ForEachInTree([&](SceneObject& object) {
        object.destroyed_ = true;
        objects.push_back(&object);
    });
    for (SceneObject* object : objects)
        for (Component* component : std::vector(object->components_)) component->SayGoodbye();

    // Again by the tree: a goodbye may have placed something in it.
    std::erase(Siblings(), this);
    ForEachInTree([](SceneObject& object) {
        for (Component* component : object.components_) component->SayGoodbye(), component->Release();
        object.Release();
    });
}
