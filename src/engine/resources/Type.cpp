/*
 * Keeps one table of described types, searched by plain name or by type_info. It stores the
 * describing functions rather than their results, and calls one at each lookup. Field and method
 * searches climb from a type through its bases.
 */
#include "engine/resources/Type.h"

#include "engine/resources/Data.h"

#include <algorithm>
#include <cxxabi.h>
#include <fmt/format.h>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace {

/// Types are described when first asked for, well after every file has registered its own.
struct Registry {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, const Type& (*)(), std::less<>> byName;
    std::unordered_map<std::type_index, const Type& (*)()> byType;
};

Registry& TheRegistry() {
    // Built on the first call, so types can register during static initialisation whatever the
    // order of the source files.
    static Registry registry;
    return registry;
}

template <class Member>
const Member* FindIn(const Type* type, std::vector<Member> Type::* list, std::string_view name) {
    // A type's own list comes before its base's, so a field declared again under the same name
    // hides the inherited one.
    for (; type; type = type->base)
        if (const auto found = std::ranges::find(type->*list, name, &Member::name); found != (type->*list).end())
            return &*found;
    return nullptr;
}

}  // namespace

bool Type::Register(const std::type_info& type, const Type& (*describe)()) {
    TheRegistry().byType[type] = describe;
    // Names are compared without namespaces, so a::Door and b::Door clash; emplace keeps the first
    // and reports the second.
    if (TheRegistry().byName.emplace(PlainName(type), describe).second) return true;
    throw std::logic_error(fmt::format("Two types are registered as {}", PlainName(type)));
}

const Type* Type::Named(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second();
}

const Type& Type::Of(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    if (found == TheRegistry().byType.end()) throw std::logic_error(PlainName(type) + " lacks its REGISTER_TYPE");
    return found->second();
}

bool Type::IsA(std::string_view typeName) const { return name == typeName || (base && base->IsA(typeName)); }

const Field* Type::FindField(std::string_view fieldName) const { return FindIn(this, &Type::fields, fieldName); }

const Method* Type::FindMethod(std::string_view methodName) const { return FindIn(this, &Type::methods, methodName); }

void Type::ReadField(void* object, std::string_view fieldName, const Data& value, SceneObject* owner) const {
    const Field* field = FindField(fieldName);
    // Relies on Fail not returning, as the field is used unchecked below.
    if (!field) value.Fail(fmt::format("{} has no field '{}'", name, fieldName));
    field->read(object, value, owner);
}

std::string PlainName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence the free; on failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = full ? full.get() : type.name();
    // "a::Door" gives "Door". Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}
