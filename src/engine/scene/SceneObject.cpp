/*
 * Builds and rearranges the tree of objects, finds objects by name, and hands calls to their
 * components. An object is made dormant first and joins the scene through Enter; a component
 * likewise stays silent from AddDormant until it is woken. Parent pointers and child lists mirror
 * each other, with Scene::roots_ as the child list of objects that have no parent. Changes to the
 * tree also tell the components above, mark poses stale and refresh activity.
 */
#include "engine/scene/SceneObject.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"

namespace {

uint32_t layersVersion = 0;

/// Breadth first.
SceneObject* NearestDescendant(const SceneObject& from, std::string_view name) {
    std::vector<SceneObject*> queue(from.Children().begin(), from.Children().end());
    // Goes by index, as the queue grows during the walk and iterators into it would not survive.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->name == name) return queue[i];
        const auto children = queue[i]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

}  // namespace

void SceneObject::Describe(Fields<SceneObject>& fields) {
    FIELDS(name, tag, keep);
    // The pose and activity go through their setters, so that a value read in has the same effects
    // as one set by code.
    fields.Property<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>("at");
    fields.Property<&SceneObject::LocalEuler, &SceneObject::SetLocalEuler>("turn");
    fields.Property<&SceneObject::LocalScale, &SceneObject::SetLocalScale>("scale");
    fields.Property<&SceneObject::IsActiveSelf, &SceneObject::SetActive>("active");
    METHODS(SetActive);
}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent) {
    // Made without its parent, because Enter adds it to the parent's children; passing the parent
    // here would list it twice.
    SceneObject& object = MakeDormant(nullptr);
    object.name = std::move(name);
    if (parent) object.layer_ = parent->layer_;
    object.Enter(parent);
    return object;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(layer_, layer) != layer) ++layersVersion;
}

uint32_t SceneObject::LayersVersion() { return layersVersion; }

SceneObject& SceneObject::MakeDormant(SceneObject* parent) {
    auto* object = new SceneObject;
    object->parent_ = parent;
    if (parent) parent->children_.push_back(object);
    return *object;
}

// Follows parent_ as it stands, so a move must erase from this list before parent_ changes and add
// to it after.
std::vector<SceneObject*>& SceneObject::Siblings() const { return parent_ ? parent_->children_ : Scene::roots_; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_ || destroyed_) return;
    if (parent && (parent->IsWithin(*this) || parent->destroyed_))
        throw std::runtime_error(fmt::format("'{}' cannot become a child of '{}'", name, parent->name));

    // A copy, not a reference: the pose in world_ is recomputed under the new parent further down.
    const WorldPose before = World();
    std::erase(Siblings(), this);
    if (parent_) parent_->TellOfMovedDescendant();
    parent_ = parent;
    Siblings().push_back(this);
    if (parent_) parent_->TellOfMovedDescendant();
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(before.matrix[3], before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. When the
        // parent is flat on some axis no local scale can restore the old one, so the local scale
        // stays as it was.
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(before.scale / inherited);
    }
    // Comes last, so that callbacks of whatever this switches find the new parent and pose in
    // place.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const { return std::ranges::find(Siblings(), this) - Siblings().begin(); }

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (!std::erase(siblings, this)) return;
    // The index counts among the siblings that remain after the erasure: in A, B, C, moving A to 1
    // gives B, A, C, and moving it to 5 is clamped to 2, the end. A negative index makes it the
    // first.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
    if (parent_) parent_->TellOfMovedDescendant();
}

// Those far above hear of it too: a component that arranges its children may be some levels up.
void SceneObject::TellOfMovedDescendant() {
    for (SceneObject* object = this; object; object = object->parent_)
        for (Component* component : object->components_)
            if (component->age_ != Component::Age::Dormant) component->OnDescendantMoved();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Takes one name at a time and never turns back: if the nearest Arm has no Hand below it,
// "Arm/Hand" is null even when another Arm has one.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    SceneObject* first = NearestDescendant(*this, path.substr(0, slash));
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

SceneObject* SceneObject::FindNearby(std::string_view name) {
    for (SceneObject* scope = this; scope; scope = scope->parent_) {
        // Descendants are preferred to the scope itself, and siblings are reached through the
        // parent's turn.
        if (SceneObject* found = scope->FindChild(name)) return found;
        if (scope->name == name) return scope;
    }
    return nullptr;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

Component& SceneObject::AddDormant(const Type& type) {
    static int64_t created = 0;
    auto* component = static_cast<Component*>(type.make());
    component->owner_ = this;
    component->type_ = &type;
    // Priority decides first and age second, so no two components tie. The tenth component created
    // gets 9 at priority 0, and at priority -1 it gets 9 less 2^40, ahead of all those at 0. This
    // holds while fewer than 2^40 are created.
    component->order_ = type.priority * (int64_t{1} << 40) + created++;
    components_.push_back(component);
    return *component;
}

Component& SceneObject::AddDormant(const std::type_info& type) { return AddDormant(Type::Of(type)); }

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("'{}' has no {}", Path(), PlainName(type)));
}

void SceneObject::Notify(const std::function<void(Component&)>& callback) {
    // Components may come and go meanwhile; their memory lasts the frame. Most objects have a handful, which are
    // copied aside without asking the heap, as this runs for every touch.
    constexpr size_t kHandful = 16;
    std::array<Component*, kHandful> handful;
    std::vector<Component*> many;
    std::span<Component* const> present = components_;
    if (present.size() <= kHandful)
        present = {handful.begin(), std::ranges::copy(present, handful.begin()).out};
    else
        present = many = components_;
    // A component that a callback adds is not in the copy, and so is not called this time.
    for (Component* component : present)
        if (component->age_ != Component::Age::Dormant) Log::Guarded([&] { callback(*component); });
}

bool SceneObject::CallMethod(std::string_view name, const Data& argument) {
    bool found = false;
    const auto call = [&](Component& component) {
        if (const Method* method = component.GetType().FindMethod(name)) {
            found = true;
            method->call(&component, argument, this);
        }
    };
    // Passed by reference, which std::function can hold without a heap allocation.
    Notify(std::cref(call));
    return found;
}
