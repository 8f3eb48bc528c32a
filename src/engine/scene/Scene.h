#pragma once

#include "engine/scene/SceneObject.h"

/// Every object in play, and the passes that the frame makes over their components.
class Scene {
public:
    static std::span<SceneObject* const> Roots() { return roots_; }

    /// Every component of a type, inactive objects included. This walks the whole scene.
    template <class T> static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (SceneObject* root : roots_) std::ranges::copy(root->FindAllInChildren<T>(), std::back_inserter(all));
        return all;
    }

    /// Replaces every root that is not marked `keep` with a scene of the application's settings.
    static void Load(int index);
    /// The same, spread over frames so that the scene in play is seen first. Await it from an object that is kept.
    static Routine LoadAsync(int index);

    // For the frame loop.
    static void RunFirstFrames();
    static void RunPhysicsTicks();
    static void RunTicks();
    static void RunLateTicks();
    /// Calls `callback` on every created component of every active object, in their Order.
    static void Broadcast(const std::function<void(Component&)>& callback);
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    /// Enters a component that has come alive for the passes it takes part in.
    static void Enlist(Component& component);

    [[clang::no_destroy]] static inline std::vector<SceneObject*> roots_;
};
