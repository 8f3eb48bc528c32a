/*
 * Resolves a track's name into a path, a type and a field, then carries that field's values as
 * Vec4, whatever they are. Named does the parsing once, and Find locates the object or component
 * that Get and Set work on. FromKey and Blend compute values without touching the scene. Turns
 * bypass the field's own accessors and travel as packed quaternions.
 */
#include "engine/animation/Channel.h"

#include "engine/resources/Fields.h"

namespace {

Vec4 Packed(Quat q) { return {q.x, q.y, q.z, q.w}; }
// Quat is built with w first, so no rotation, {1, 0, 0, 0}, travels as (0, 0, 0, 1).
Quat Unpacked(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

}  // namespace

Channel Channel::Named(std::string_view name, const Data& source) {
    Channel channel;
    channel.source = source;
    // "Card?/Image.color" splits at the last slash into the optional path "Card" and
    // "Image.color", which then yields type Image and field "color".
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        channel.path = name.substr(0, slash);
        channel.optional = std::erase(channel.path, '?') > 0;
        name.remove_prefix(slash + 1);
    }

    channel.type = &TypeOf<SceneObject>();
    // Compared before a component's name is cut off, so a component's own field called "scale" or
    // "turn" gets no special treatment.
    channel.isTurn_ = name == "turn";
    channel.isScale_ = name == "scale";
    if (const size_t dot = name.find('.'); dot != name.npos) {
        channel.type = Type::Named(name.substr(0, dot));
        if (!channel.type) source.Fail(fmt::format("unknown component '{}'", name.substr(0, dot)));
        name.remove_prefix(dot + 1);
    }

    channel.field = channel.type->FindField(name);
    if (!channel.field || !channel.field->set)
        source.Fail(fmt::format("{} has no field '{}' that can be animated", channel.type->name, name));
    return channel;
}

Object* Channel::Find(SceneObject& root) const {
    if (SceneObject* object = path.empty() ? &root : root.FindChild(path)) {
        if (type == &TypeOf<SceneObject>()) return object;
        for (Component* component : object->Components())
            if (component->GetType().IsA(type->name)) return component;
    }
    if (!optional) source.Fail(fmt::format("'{}' has nothing for '{}' to animate", root.Path(), source.Key()));
    return nullptr;
}

Vec4 Channel::Get(const Object& target) const {
    return isTurn_ ? Packed(static_cast<const SceneObject&>(target).LocalRotation()) : field->get(&target);
}

void Channel::Set(Object& target, Vec4 value) const {
    if (isTurn_) return static_cast<SceneObject&>(target).SetLocalRotation(Unpacked(value));
    // Compared before the write, so that OnAnimated runs only for a component whose value really
    // changes.
    const bool changed = type != &TypeOf<SceneObject>() && field->get(&target) != value;
    field->set(&target, value);
    if (changed) static_cast<Component&>(target).OnAnimated(*field);
}

Vec4 Channel::FromKey(Vec4 key, bool relative, Vec4 rest) const {
    // The key's turn is applied in the frame of the rest pose, hence on the right.
    if (isTurn_) return Packed(relative ? Unpacked(rest) * FromEuler(key) : FromEuler(key));
    if (!relative) return key;
    // A relative scale multiplies: rest 2 with key 1.5 gives 3, not 3.5.
    return isScale_ ? rest * key : rest + key;
}

Vec4 Channel::Blend(Vec4 from, Vec4 to, float t) const {
    if (isTurn_) return Packed(Slerp(Unpacked(from), Unpacked(to), t));
    return field->blends ? Lerp(from, to, t) : to;
}
