/*
 * Implements the cache that stands between the preference functions and the store. Value loads on
 * first use, SetValue changes the cached copy and marks it dirty, and SaveInternal writes a dirty
 * copy out. Only HandlePrefGet and HandlePrefSet touch the store. The member templates are defined
 * here, so other source files can use just the types instantiated at the end.
 */
#include "foundation/prefs/ValueHandler.h"

#include "core/Log.h"
#include "platform/PreferenceStore.h"

#include <cmath>

namespace {

using Text = std::optional<std::string>;
using Stored = PreferenceStore::Value;

template <class T> constexpr std::string_view kTypeName = "string";
template <> constexpr std::string_view kTypeName<int> = "int";
template <> constexpr std::string_view kTypeName<float> = "float";
template <> constexpr std::string_view kTypeName<bool> = "bool";

/// Nothing when what is stored cannot serve as a T. A whole number serves as any kind of number.
template <class T> std::optional<T> Decode(const Stored& stored) {
    if constexpr (std::is_same_v<T, Text>) {
        if (const auto* text = std::get_if<std::string>(&stored)) return Text(*text);
    } else if (const int* whole = std::get_if<int>(&stored)) {
        // A stored 3 reads as 3.0 for a float, and anything but 0 reads as true for a bool.
        return static_cast<T>(*whole);
    } else if constexpr (std::is_same_v<T, float>) {
        // Infinity and NaN count as unusable, so the caller falls back to the default.
        if (const float* number = std::get_if<float>(&stored); number && std::isfinite(*number)) return *number;
    }
    return std::nullopt;
}

}  // namespace

template <class T>
PrefsValueHandler::ValueHandler<T>::ValueHandler(const std::string& key, T defaultValue)
    : PrefsValueHandler(key, kTypeName<T>), DefaultValue(std::move(defaultValue)) {}

template <class T>
auto PrefsValueHandler::ValueHandler<T>::BuildNew(const std::string& key, T defaultValue) -> ValueHandler& {
    // The constructor is private, out of reach of make_unique; the next line hands ownership to
    // s_allPrefs.
    auto* handler = new ValueHandler(key, std::move(defaultValue));
    s_allPrefs.emplace_back(handler);
    s_byKey[key] = handler;
    return *handler;
}

template <class T> const T& PrefsValueHandler::ValueHandler<T>::Value() {
    // Loads on the first call and again after Forget; the exchange tests the flag and sets it in
    // one go.
    if (!std::exchange(isAssigned, true)) assignedValue = HandlePrefGet();
    return assignedValue;
}

template <class T> void PrefsValueHandler::ValueHandler<T>::SetValue(T value) {
    // Value() loads the cache first, so the comparison is with the real current value, and a later
    // read cannot overwrite the new one. Setting an equal value causes no write.
    if (value == Value()) return;
    assignedValue = std::move(value);
    MarkDirty();
}

template <class T> SaveResult PrefsValueHandler::ValueHandler<T>::SaveInternal() {
    // A second save without a change in between writes nothing.
    if (!std::exchange(IsDirty, false)) return SaveResult::NotModified;
    HandlePrefSet(assignedValue);
    return SaveResult::Saved;
}

template <class T> T PrefsValueHandler::ValueHandler<T>::HandlePrefGet() const {
    const std::optional<Stored> stored = PreferenceStore::Get(PrefKey);
    // A missing key is normal and gives the default silently; only a value that cannot be decoded
    // earns the warning.
    if (!stored) return DefaultValue;
    if (const std::optional<T> value = Decode<T>(*stored)) return *value;
    Log::Warning("The stored value of \"{}\" is not a usable {}; using the default", PrefKey, SaveType);
    return DefaultValue;
}

// A string without a value is stored as the absence of its key, and a bool as 1 or 0, which Decode
// turns back.
template <class T> void PrefsValueHandler::ValueHandler<T>::HandlePrefSet(const T& value) const {
    if constexpr (std::is_same_v<T, Text>)
        value ? PreferenceStore::Set(PrefKey, *value) : PreferenceStore::DeleteKey(PrefKey);
    else if constexpr (std::is_same_v<T, bool>)
        PreferenceStore::Set(PrefKey, value ? 1 : 0);
    else
        PreferenceStore::Set(PrefKey, value);
}

template class PrefsValueHandler::ValueHandler<int>;
template class PrefsValueHandler::ValueHandler<float>;
template class PrefsValueHandler::ValueHandler<bool>;
template class PrefsValueHandler::ValueHandler<Text>;
