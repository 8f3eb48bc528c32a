/*
 * Parses a template's data once into a Blueprint tree and builds scene objects from it on demand.
 * Building takes two passes over that tree, one that makes objects and parts and one that fills in
 * the parts' fields. Place then wakes the result through Enter, while Peek keeps one copy dormant.
 */
#include "engine/resources/Template.h"

#include "engine/resources/Blueprint.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(Template);

Template::Template() = default;

Template::~Template() {
    // A Ref does not own its object, so the specimen must be destroyed here.
    if (specimen_) specimen_->DestroyNow();
}

void Template::ReadData(const Data& data) {
    root_ = std::make_unique<Blueprint>(BlueprintReader(*this).ReadObject(data));
    // Unless it says otherwise, a file's root is named after the file.
    if (!data.Find("name") && !resourcePath.empty()) root_->name = resourcePath.substr(resourcePath.rfind('/') + 1);
}

SceneObject& Template::Place(SceneObject* parent) const {
    SceneObject& root = BuildDormant();
    root.Enter(parent);
    return root;
}

SceneObject& Template::Place(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& root = BuildDormant();
    root.SetLocalPosition(parent ? parent->PointToLocal(position) : position);
    // The conjugate of a unit quaternion is its inverse, so parent rotation times this gives
    // `rotation` again. The pose is set before Enter, so callbacks see it.
    root.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    root.Enter(parent);
    return root;
}

SceneObject& Template::Peek() const {
    if (!specimen_) specimen_ = BuildDormant();
    return *specimen_;
}

// Every object and component exists before any field is read, so that references may point anywhere.
SceneObject& Template::BuildDormant() const {
    SceneObject& root = SceneObject::MakeDormant(nullptr);
    try {
        BuildObjects(*root_, root);
        ReadComponents(*root_, root);
    } catch (...) {
        // Nothing else holds the half-built tree at this point.
        root.DestroyNow();
        throw;
    }
    return root;
}

void Template::BuildObjects(const Blueprint& blueprint, SceneObject& object) {
    object.name = blueprint.name;
    // Without a layer of its own an object takes its parent's, already set because parents are
    // built first; a root falls back to 0.
    object.SetLayer(blueprint.layer.value_or(object.Parent() ? object.Parent()->Layer() : 0));
    for (const auto& [field, data] : blueprint.values) field->read(&object, data, &object);
    for (const Blueprint::Part& part : blueprint.components) object.AddDormant(*part.type);
    for (const Blueprint& child : blueprint.children) BuildObjects(child, SceneObject::MakeDormant(&object));
}

void Template::ReadComponents(const Blueprint& blueprint, SceneObject& object) {
    for (size_t i = 0; i < blueprint.components.size(); ++i)
        for (const auto& [field, data] : blueprint.components[i].values)
            field->read(object.Components()[i], data, &object);
    // Pairing by index works because BuildObjects added parts and children in blueprint order.
    for (size_t i = 0; i < blueprint.children.size(); ++i) ReadComponents(blueprint.children[i], *object.Children()[i]);
}
