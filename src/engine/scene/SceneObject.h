#pragma once

#include "core/Log.h"
#include "core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>

/// A named place in the scene's tree, with a pose, children and components.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    bool keep = false;  ///< A root with this flag outlives the loading of another scene.

    static void Describe(Fields<SceneObject>& fields);

    /// A bare, active object. Anything more than that is placed from a Template.
    static SceneObject& Make(std::string name, SceneObject* parent = nullptr);

    int Layer() const { return layer_; }
    /// 0..31. Physics and cameras pick objects by masks of these.
    void SetLayer(int layer);
    /// Changes whenever the layer of any object has, so that a watcher need not look at every object.
    static uint32_t LayersVersion();

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the callbacks of everything this switches before it returns.
    void SetActive(bool active);

    // The tree.

    enum class Keep { WorldPose, LocalPose };

    SceneObject* Parent() const { return parent_; }
    /// A view, which moving or destroying a child disturbs.
    std::span<SceneObject* const> Children() const { return children_; }
    /// Becomes the last child of `parent`, or a root for null.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The nearest descendant of this name, or null. "Arm/Hand" is the nearest Hand below the nearest Arm.
    SceneObject* FindChild(std::string_view path) const;
    /// The nearest object of this name below this one, or else below or at each ancestor in turn; null when none is.
    SceneObject* FindNearby(std::string_view name);
    /// The names from the root down, for messages.
    std::string Path() const;

    /// Visits this object, then its descendants depth first, inactive ones included. `visit` must not change the tree.
    template <class Visit> void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (SceneObject* child : children_) child->ForEachInTree(visit);
    }

    // The pose, relative to the parent.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // The pose in the world.

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales above it: exact unless an uneven scale stands over a rotation.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    /// Changes whenever the world pose has, so that a watcher need not compare poses.
    uint32_t PoseVersion() const { return World().version; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;

    // Components. Every search includes disabled components and inactive objects.

    std::span<Component* const> Components() const { return components_; }

    /// Null when there is none.
    template <class T> T* Find() const {
        for (Component* component : components_)
            if (T* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T> T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// The first on this object or below it, depth first.
    template <class T> T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (SceneObject* child : children_)
            if (T* found = child->FindInChildren<T>()) return found;
        return nullptr;
    }
    /// All on this object and below it, depth first.
    template <class T> std::vector<Ref<T>> FindAllInChildren() {
        std::vector<Ref<T>> all;
        ForEachInTree([&](SceneObject& object) {
            for (Component* component : object.components_)
                if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        });
        return all;
    }
    /// The nearest on this object or above it.
    template <class T> T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }

    /// Adds a component of a registered type. `setUp` may fill in its fields before any of its callbacks run.
    template <class T> T& Add(const std::function<void(T&)>& setUp = {}) {
        T& component = static_cast<T&>(AddDormant(typeid(T)));
        if (setUp) setUp(component);
        Wake(component);
        return component;
    }

    /// Calls `callback` on each component that has been created, enabled or not. It may do anything to the scene.
    void Notify(const std::function<void(Component&)>& callback);
    /// Calls the described method of this name on each component that has one; false when none has.
    bool CallMethod(std::string_view method, const class Data& argument);

private:
    friend class Component;
    friend class Template;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        uint32_t version = 0;
        bool stale = true;
    };

    SceneObject() = default;

    /// An object outside the scene's life, until it or an ancestor is told to Enter.
    static SceneObject& MakeDormant(SceneObject* parent);
    /// Joins the scene under `parent`, and runs OnCreated and OnActivated throughout its tree.
    void Enter(SceneObject* parent);
    Component& AddDormant(const Type& type);
    Component& AddDormant(const std::type_info& type);
    void Wake(Component& component);
    void RefreshActivity();
    void TellOfMovedDescendant();
    void CollectSwitched(std::vector<Component*>& switched);
    std::vector<SceneObject*>& Siblings() const;
    void Dismantle() override;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    const WorldPose& World() const {
        if (world_.stale) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    void MarkMoved();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;
    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable WorldPose world_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};
