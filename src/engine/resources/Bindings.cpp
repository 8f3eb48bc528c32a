/*
 * Resolves method names from data into targets and methods while loading, so that firing only has
 * to walk the list. Reading again replaces the authored calls but leaves the subscribers in place.
 */
#include "engine/resources/Bindings.h"

#include "engine/resources/Fields.h"

namespace {

Component* FindOn(const SceneObject& object, std::string_view typeName) {
    for (Component* component : object.Components())
        if (component->GetType().IsA(typeName)) return component;
    return nullptr;
}

/// On the object or above it; failing that, in ever wider circles around it.
Component* FindNearest(SceneObject& from, std::string_view typeName) {
    Component* found = nullptr;
    for (SceneObject* above = &from; above && !found; above = above->Parent()) found = FindOn(*above, typeName);
    // The walk up found nothing, so each ancestor's whole tree is searched in turn, the smallest
    // first. The walk cannot stop early, so the first match is kept.
    for (SceneObject* scope = &from; scope && !found; scope = scope->Parent())
        scope->ForEachInTree([&](SceneObject& object) { found = found ? found : FindOn(object, typeName); });
    return found;
}

}  // namespace

void Bindings::operator()() const {
    for (const Call& call : calls_)
        if (call.target) call.method->call(call.target.Get(), call.argument, owner_.Get());
    event_();
}

bool Bindings::Calls(std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return call.name.AsText() == name; });
}

void Bindings::ReadFrom(const Data& data, SceneObject* owner) {
    if (!owner) data.Fail("only a component can have bindings");
    owner_ = owner;
    calls_.clear();
    // A lone name or map counts as a list of one.
    for (const Data& item : data.IsScalar() || data.IsMap() ? std::span(&data, 1) : data.Items())
        calls_.push_back(ReadCall(item, *owner));
}

Bindings::Call Bindings::ReadCall(const Data& data, SceneObject& owner) {
    Call call{data};
    SceneObject* on = nullptr;
    if (data.IsMap()) {
        data.AllowOnly({"call", "on", "with"});
        call.name = data["call"];
        if (const Data* reference = data.Find("on")) on = &ResolveReference(*reference, &owner);
        if (const Data* argument = data.Find("with")) call.argument = *argument;
    }

    const std::string_view name = call.name.AsText(), typeName = name.substr(0, name.find('.'));
    const Type* type = &TypeOf<SceneObject>();
    if (typeName == type->name) {
        call.target = on ? on : &owner;
    } else {
        Component* component = on ? FindOn(*on, typeName) : FindNearest(owner, typeName);
        if (!component) data.Fail(fmt::format("there is no {} for '{}' to call", typeName, owner.Path()));
        call.target = component;
        // The component may be of a subclass, and its own type also knows the methods added there.
        type = &component->GetType();
    }

    // "Door.Open" splits into Door and Open. Without a dot, npos + 1 wraps to 0 and the whole text
    // serves as both names.
    call.method = type->FindMethod(name.substr(name.find('.') + 1));
    if (!call.method) data.Fail(fmt::format("'{}' is not a described method", name));
    try {
        // Trying the call with no target brings out an argument that does not fit now, while the
        // data can still be named in the error, rather than when the event fires.
        call.method->call(nullptr, call.argument, &owner);
    } catch (const DataError&) {
        if (call.argument.IsNothing()) data.Fail(fmt::format("'{}' needs a `with`", name));
        throw;
    }
    return call;
}
