// Brings in the JSON library: include this from source files only.
#pragma once

#include "core/DateTime.h"
#include "core/EnumNames.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

/// A JSON record kept under one preference key, read forgivingly: what cannot be used is skipped with a warning, and
/// the text as it stood is first copied to the key plus "_Unreadable".
class StoredRecord {
public:
    explicit StoredRecord(std::string key);

    static void Store(const std::string& key, const Json& record);
    /// UTC with a "Z", except for the first moment of the calendar, which stands for "never".
    static Json FromDate(DateTime date);
    /// With no more digits than the float has.
    static Json FromFloat(float number);

    /// An object; an empty one when nothing readable is stored.
    const Json& Root() const { return root_; }

    /// A member that should be an object; an empty one if it is not.
    const Json& ObjectIn(const Json& object, const char* name) const;
    const Json& ArrayIn(const Json& object, const char* name) const;

    /// Leaves `value` alone, and says false, when the member is missing or does not fit.
    template <class T> bool Read(const Json& object, const char* name, T& value) const {
        const auto member = object.find(name);
        if (member != object.end() && Convert(*member, value)) return true;
        Reject(name);
        return false;
    }

    /// Reports a part of the record that is being left out.
    void Reject(std::string_view part) const;

private:
    static bool Convert(const Json& json, bool& value);
    static bool Convert(const Json& json, int& value);
    static bool Convert(const Json& json, float& value);
    static bool Convert(const Json& json, std::string& value);
    static bool Convert(const Json& json, DateTime& value);
    template <class E>
        requires std::is_enum_v<E>
    static bool Convert(const Json& json, E& value) {
        int number = 0;
        const std::optional<E> member = Convert(json, number) ? EnumFromValue<E>(number) : std::nullopt;
        value = member.value_or(value);
        return member.has_value();
    }

    const Json& MemberLike(const Json& object, const char* name, const Json& empty) const;

    std::string key_;
    std::string text_;
    Json root_;
};
