#pragma once

#include "core/EnumNames.h"

#include <optional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

/// A text that may be absent, which a service tells apart from an empty one.
using EventText = std::optional<std::string>;

/// One value told to an outside service: nothing, a flag, a number, a text or a member of an enumeration.
struct EventValue {
    struct Member {
        std::type_index type;
        int number;
        std::string name;
    };

    std::variant<std::monostate, bool, int, float, std::string, Member> held;

    EventValue() = default;
    EventValue(bool flag) : held(flag) {}
    EventValue(int number) : held(number) {}
    EventValue(float number) : held(number) {}
    EventValue(const char* text) : held(std::string(text)) {}
    EventValue(std::string text) : held(std::move(text)) {}
    template <class E>
        requires std::is_enum_v<E>
    EventValue(E member) : held(Member{typeid(E), static_cast<int>(member), EnumName(member)}) {}
    template <class T>
    EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

    /// A flag is "True" or "False", and a member is its name.
    EventText ToText() const;
    /// A flag counts 1 or 0, a member counts its number, and a text is parsed.
    std::optional<double> ToNumber() const;
};

/// Values by key, in the order given. No data at all is the same as an empty list.
using EventData = std::vector<std::pair<std::string, EventValue>>;

/// Null when the key is missing.
const EventValue* FindValue(const EventData& data, std::string_view key);
