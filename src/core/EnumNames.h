// The names of any `enum class`, taken from the compiler so that no list is kept twice.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Members are found from -1 up to this value, and at every power of two. A longer enumeration raises it.
template <class E> inline constexpr int kEnumLimit = 127;

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {

constexpr int kFlagBits = 31;
constexpr int CandidateValue(int index) { return index < kFlagBits ? 1 << index : index - kFlagBits - 1; }

template <auto... Values> const char* Spell() { return __PRETTY_FUNCTION__; }
template <class E, int... Indices> const char* SpellCandidates(std::integer_sequence<int, Indices...>) {
    return Spell<static_cast<E>(CandidateValue(Indices))...>();
}
std::vector<EnumMember> ReadMembers(std::string_view spelling);

}  // namespace detail

/// Every member, in order of value.
template <class E> std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = detail::ReadMembers(
        detail::SpellCandidates<E>(std::make_integer_sequence<int, detail::kFlagBits + kEnumLimit<E> + 2>()));
    return members;
}

template <class E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// The member's name, or the number when no member has that value.
template <class E> std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    return std::to_string(static_cast<int>(value));
}

/// The member with exactly this name.
template <class E> std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

/// The member with this value.
template <class E> std::optional<E> EnumFromValue(int value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.value == value) return static_cast<E>(value);
    return std::nullopt;
}

/// An enumeration of bit flags sets this, and gains `|`, `&`, HasAny and lists of members in data.
template <class E> inline constexpr bool kIsFlags = false;
template <class E>
concept Flags = kIsFlags<E>;

template <Flags E> constexpr E operator|(E a, E b) { return E(static_cast<int>(a) | static_cast<int>(b)); }
template <Flags E> constexpr E operator&(E a, E b) { return E(static_cast<int>(a) & static_cast<int>(b)); }
template <Flags E> constexpr bool HasAny(E flags, E wanted) { return (flags & wanted) != E{}; }
