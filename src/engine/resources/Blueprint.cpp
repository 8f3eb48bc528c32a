/*
 * Flattens a template's data into a tree of plain blueprints. ReadObject starts from a copy of the
 * nested template's root, if there is one, and Apply lays the map's own entries over it, with the
 * overrides under `set` last. Values stay as unread data beside their field, and a later value for
 * a field replaces the earlier one.
 */
#include "engine/resources/Blueprint.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Layers.h"

namespace {

void SetValue(std::vector<Blueprint::Value>& values, const Type& type, std::string_view name, const Data& data) {
    const Field* field = type.FindField(name);
    if (!field) data.Fail(fmt::format("{} has no field '{}'", type.name, name));
    if (const auto earlier = std::ranges::find(values, field, &Blueprint::Value::field); earlier != values.end())
        earlier->data = data;
    else
        values.push_back({field, data});
}

Blueprint::Part* FindPart(Blueprint& object, std::string_view typeName) {
    for (Blueprint::Part& part : object.components)
        if (part.type->IsA(typeName)) return &part;
    return nullptr;
}

/// Merges into the component of this type or a subclass. Naming a subclass of one that is there turns it into that.
void ApplyComponent(const Data& entry, Blueprint& object) {
    const Type* type = Type::Named(entry.Key());
    Blueprint::Part* part = FindPart(object, entry.Key());
    if (!part) {
        if (!type || !type->make || !type->IsA("Component"))
            entry.Fail(fmt::format("unknown component '{}'", entry.Key()));
        // FindPart found nothing of this type, but a part of one of its base types may be there.
        // That part changes type and keeps its values: a Door with a width, named as an IronDoor,
        // is still that wide.
        const auto isBase = [&](const Blueprint::Part& other) { return type->IsA(other.type->name); };
        const auto base = std::ranges::find_if(object.components, isBase);
        part = base != object.components.end() ? &*base : &object.components.emplace_back();
        part->type = type;
    }
    for (const Data& value : entry.Entries()) SetValue(part->values, *part->type, value.Key(), value);
}

/// Breadth first, like SceneObject::FindChild.
Blueprint& Descendant(Blueprint& root, std::string_view path, const Data& at) {
    Blueprint* object = &root;
    for (const std::string_view name : Split(path, '/')) {
        // Each name may lie at any depth below the one before it, so "A/B" finds A under the root
        // and then B under A. Index 0 is the starting object, which is never a match itself.
        std::vector<Blueprint*> queue{object};
        for (size_t i = 0; i == 0 || queue[i]->name != name;) {
            for (Blueprint& child : queue[i]->children) queue.push_back(&child);
            if (++i == queue.size()) at.Fail(fmt::format("there is no object '{}' in '{}'", path, root.name));
            object = queue[i];
        }
    }
    return *object;
}

}  // namespace

Blueprint BlueprintReader::ReadObject(const Data& data) {
    const Data* from = data.Find("from");
    Blueprint object = from ? Nest(*from) : Blueprint{};
    Apply(data, object);
    return object;
}

Blueprint BlueprintReader::Nest(const Data& from) {
    const auto nested = ReadAs<AssetRef<Template>>(from);
    if (!nested) from.Fail("expected the path of a template");
    // An empty root means that template is still being read, further up this same chain of
    // nesting.
    if (!nested->root_) from.Fail(fmt::format("'{}' contains itself", nested->resourcePath));
    if (!std::ranges::count(template_.nested_, nested)) template_.nested_.push_back(nested);
    // The caller gets a copy, so overrides do not reach the nested template.
    return *nested->root_;
}

void BlueprintReader::Apply(const Data& data, Blueprint& object) {
    for (const Data& entry : data.Entries()) {
        const std::string& key = entry.Key();
        // ReadObject has already used `from`. `set` waits until the loop is done, so it can reach
        // children from this same map wherever it is written.
        if (key == "from" || key == "set") continue;
        if (key == "name")
            object.name = entry.AsText();
        else if (key == "layer")
            object.layer = ReadAs<Layer>(entry).index;
        else if (key == "children")
            for (const Data& child : entry.Items()) object.children.push_back(ReadObject(child));
        else if (std::isupper(static_cast<unsigned char>(key[0])))
            ApplyComponent(entry, object);
        else
            SetValue(object.values, TypeOf<SceneObject>(), key, entry);
    }
    if (const Data* overrides = data.Find("set"))
        for (const Data& entry : overrides->Entries()) Override(entry, object);
}

// The key is "Path", "Component.field" or "Path/Component.field".
void BlueprintReader::Override(const Data& entry, Blueprint& root) {
    const std::string_view key = entry.Key();
    const size_t dot = key.find('.');
    if (dot == key.npos) {
        // The object is already built by now, and Apply would pass over the key in silence.
        if (const Data* from = entry.Find("from")) from->Fail("an override cannot change what an object is made from");
        return Apply(entry, Descendant(root, key, entry));
    }

    // "Lamp/Bulb/Light.color" gives the object Lamp/Bulb, the type Light and the field color.
    // Without a slash, npos + 1 wraps to 0 below and the type name starts at the front.
    const size_t slash = key.rfind('/', dot);
    Blueprint& object = slash == key.npos ? root : Descendant(root, key.substr(0, slash), entry);
    const std::string_view typeName = key.substr(0, dot).substr(slash + 1);
    Blueprint::Part* part = FindPart(object, typeName);
    // Unlike an entry in an object's own map, this form does not add a missing component.
    if (!part) entry.Fail(fmt::format("'{}' has no {}", object.name, typeName));
    SetValue(part->values, *part->type, key.substr(dot + 1), entry);
}
