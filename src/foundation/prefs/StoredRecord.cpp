/*
 * Reads a JSON record from a preference and checks the type of each part before handing it out.
 * The constructor makes sure that the root is an object, the lookups fetch members from it, and
 * the Convert overloads decide what fits. Whatever does not fit goes to Reject, which logs it and
 * keeps the original text under a second key.
 */
#include "foundation/prefs/StoredRecord.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "foundation/prefs/PrefsValueHandler.h"

#include <cfloat>

// The initialisers depend on the members' declaration order: key, text, root. With exceptions
// turned off, broken text parses to a discarded value, which is not an object.
StoredRecord::StoredRecord(std::string key)
    : key_(std::move(key)), text_(PrefsValueHandler::GetString(key_, "")), root_(Json::parse(text_, nullptr, false)) {
    if (root_.is_object()) return;
    // Empty text counts as nothing stored and is no cause for a warning.
    if (!text_.empty()) Reject("the whole record");
    root_ = Json::object();
}

void StoredRecord::Store(const std::string& key, const Json& record) {
    PrefsValueHandler::SetString(key, record.dump());
}

Json StoredRecord::FromDate(DateTime date) { return date == DateTime{} ? "0001-01-01T00:00:00" : date.ToIso(); }

// Widened directly, 0.1f would be written as 0.10000000149011612; by way of its shortest text it
// stays 0.1.
Json StoredRecord::FromFloat(float number) { return ParseNumber<double>(fmt::to_string(number)).value_or(0); }

const Json& StoredRecord::ObjectIn(const Json& object, const char* name) const {
    // Static because a reference to it is returned.
    static const Json empty = Json::object();
    return MemberLike(object, name, empty);
}

const Json& StoredRecord::ArrayIn(const Json& object, const char* name) const {
    static const Json empty = Json::array();
    return MemberLike(object, name, empty);
}

const Json& StoredRecord::MemberLike(const Json& object, const char* name, const Json& empty) const {
    const auto member = object.find(name);
    if (member != object.end() && member->type() == empty.type()) return *member;
    // An empty root has nothing to lose, so its missing members go unreported.
    if (!root_.empty()) Reject(name);
    return empty;
}

void StoredRecord::Reject(std::string_view part) const {
    Log::Warning("In the stored \"{}\", {} cannot be used and is left out", key_, part);
    // Repeated rejections copy the same text, so only the first one changes the preference.
    PrefsValueHandler::SetString(key_ + "_Unreadable", text_);
}

bool StoredRecord::Convert(const Json& json, bool& value) {
    if (!json.is_boolean()) return false;
    value = json;
    return true;
}

bool StoredRecord::Convert(const Json& json, int& value) {
    // Checked as a double before narrowing, so 3000000000 is refused instead of wrapping.
    if (!json.is_number_integer() || std::abs(json.get<double>()) > INT_MAX) return false;
    value = json;
    return true;
}

bool StoredRecord::Convert(const Json& json, float& value) {
    // Whole numbers pass as well; 1e39 is refused because it exceeds the float range.
    if (!json.is_number() || std::abs(json.get<double>()) > FLT_MAX) return false;
    value = json;
    return true;
}

bool StoredRecord::Convert(const Json& json, std::string& value) {
    if (!json.is_string()) return false;
    value = json;
    return true;
}

bool StoredRecord::Convert(const Json& json, DateTime& value) {
    const auto date = json.is_string() ? DateTime::ParseIso(json.get<std::string>()) : std::nullopt;
    value = date.value_or(value);
    return date.has_value();
}
