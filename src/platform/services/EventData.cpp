/*
 * Reads an EventValue as text or as a number by visiting its variant, where overload resolution
 * picks the conversion for the type held.
 */
#include "platform/services/EventData.h"

#include "core/Strings.h"

#include <fmt/format.h>

namespace {

EventText AsText(std::monostate) { return std::nullopt; }
EventText AsText(bool flag) { return flag ? "True" : "False"; }
EventText AsText(const EventValue::Member& member) { return member.name; }
// Takes int, float and string. The plain overloads above win for their exact types.
EventText AsText(const auto& value) { return fmt::to_string(value); }

std::optional<double> AsNumber(std::monostate) { return std::nullopt; }
std::optional<double> AsNumber(const std::string& text) { return ParseNumber<double>(Trim(text)); }
std::optional<double> AsNumber(const EventValue::Member& member) { return member.number; }
// Also takes bool, int and float, which all convert to double.
std::optional<double> AsNumber(double number) { return number; }

}  // namespace

EventText EventValue::ToText() const {
    return std::visit([](const auto& value) { return AsText(value); }, held);
}

std::optional<double> EventValue::ToNumber() const {
    return std::visit([](const auto& value) { return AsNumber(value); }, held);
}

const EventValue* FindValue(const EventData& data, std::string_view key) {
    // With duplicate keys, the first entry wins.
    const auto entry = std::ranges::find(data, key, &EventData::value_type::first);
    // The pointer leads into `data`, so it is good only while that list lives unchanged.
    return entry == data.end() ? nullptr : &entry->second;
}
