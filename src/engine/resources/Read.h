// How each kind of field is written in data. A class with a form of its own has a member
// `void ReadFrom(const Data&, SceneObject* owner)`.
#pragma once

#include "core/Color.h"
#include "core/Curve.h"
#include "core/EnumNames.h"
#include "engine/resources/Data.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Type.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <map>
#include <optional>

template <class T> const Type& TypeOf();

void Read(const Data& data, bool& value, SceneObject*);
void Read(const Data& data, int& value, SceneObject*);
void Read(const Data& data, float& value, SceneObject*);
void Read(const Data& data, std::string& value, SceneObject*);
/// Left as it is, for a reader that comes later.
void Read(const Data& data, Data& value, SceneObject*);
/// A list of numbers, or one number for all of them.
void Read(const Data& data, Vec2& value, SceneObject*);
void Read(const Data& data, Vec3& value, SceneObject*);
void Read(const Data& data, Vec4& value, SceneObject*);
/// Euler angles.
void Read(const Data& data, Quat& value, SceneObject*);
/// As Color::Parse reads it.
void Read(const Data& data, Color& value, SceneObject*);
/// A constant; a list of keys; or `{keys: [...], wrap: Loop}`.
/// A key is `[time, value, inTangent, outTangent]`, or `[time, value]`, which is joined by straight lines.
void Read(const Data& data, Curve& value, SceneObject*);

namespace detail {

int ReadEnum(const Data& data, std::span<const EnumMember> members, bool isFlags, const std::type_info& type);
int ReadEnumKey(const Data& entry, std::span<const EnumMember> members, const std::type_info& type);
void ReadRecord(const Data& data, const Type& type, void* record, SceneObject* owner);
[[noreturn]] void FailNoComponent(const Data& data, const std::type_info& type);

}  // namespace detail

/// The object that a reference names: "." is the owner and ".." its parent; any other name is the nearest object of
/// that name, looking below the owner, then below its parent, and so on up. Slashes go on from there: "Card/Title".
SceneObject& ResolveReference(const Data& reference, SceneObject* owner);

template <class T> T ReadAs(const Data& data, SceneObject* owner = nullptr) {
    T value{};
    Read(data, value, owner);
    return value;
}

/// A member's name; for flags, also a list of names. A record is a map of its described fields.
template <class T> void Read(const Data& data, T& value, SceneObject* owner) {
    if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(detail::ReadEnum(data, EnumMembers<T>(), kIsFlags<T>, typeid(T)));
    else if constexpr (requires { value.ReadFrom(data, owner); })
        value.ReadFrom(data, owner);
    else if constexpr (requires { &T::Describe; })
        detail::ReadRecord(data, TypeOf<T>(), &value, owner);
    else
        static_assert(false, "This type needs a Describe or a ReadFrom");
}

/// The name of an object; for a component, of the object that carries it. `~` is none.
template <class T> void Read(const Data& data, Ref<T>& value, SceneObject* owner) {
    if (data.IsNothing())
        value = nullptr;
    else if constexpr (std::is_same_v<T, SceneObject>)
        value = ResolveReference(data, owner);
    else if (!(value = ResolveReference(data, owner).Find<T>()))
        detail::FailNoComponent(data, typeid(T));
}

/// A path, or the asset itself written in place as a map. `~` is none.
template <class T> void Read(const Data& data, AssetRef<T>& value, SceneObject*) {
    value = std::static_pointer_cast<T>(Resources::Resolve(typeid(T), T::kExtension, data));
}

template <class T> void Read(const Data& data, std::optional<T>& value, SceneObject* owner) {
    value = data.IsNothing() ? std::nullopt : std::optional(ReadAs<T>(data, owner));
}

template <class T> void Read(const Data& data, std::vector<T>& values, SceneObject* owner) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(ReadAs<T>(item, owner));
}

template <class T, size_t N> void Read(const Data& data, std::array<T, N>& values, SceneObject* owner) {
    if (data.Items().size() != N) data.Fail(fmt::format("expected a list of {}", N));
    for (size_t i = 0; i < N; ++i) Read(data.Items()[i], values[i], owner);
}

/// Keyed by texts or by the names of an enumeration.
template <class Key, class T, class Less>
void Read(const Data& data, std::map<Key, T, Less>& values, SceneObject* owner) {
    values.clear();
    for (const Data& entry : data.Entries()) {
        if constexpr (std::is_enum_v<Key>)
            Read(entry, values[static_cast<Key>(detail::ReadEnumKey(entry, EnumMembers<Key>(), typeid(Key)))], owner);
        else
            Read(entry, values[entry.Key()], owner);
    }
}
