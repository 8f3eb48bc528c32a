/*
 * Routes reads and writes by key to cached handlers and writes the changes out in batches. A
 * getter or setter finds or builds the key's handler, a changed value puts that handler on the
 * dirty list, and SaveAllDirtyPrefs works through the list and flushes. s_allPrefs owns the
 * handlers, while the other two containers hold plain pointers that stay valid because no handler
 * is ever removed.
 */
#include "foundation/prefs/PrefsValueHandler.h"

#include "core/Log.h"
#include "foundation/prefs/ValueHandler.h"
#include "platform/PreferenceStore.h"

std::vector<PrefsValueHandler*> PrefsValueHandler::s_dirtyPrefs;
std::vector<std::unique_ptr<PrefsValueHandler>> PrefsValueHandler::s_allPrefs;
std::map<std::string, PrefsValueHandler*> PrefsValueHandler::s_byKey;

template <class T>
PrefsValueHandler::ValueHandler<T>& PrefsValueHandler::GetOrAddHandler(const std::string& key, const T& defaultValue) {
    const auto found = s_byKey.find(key);
    if (found == s_byKey.end()) return ValueHandler<T>::BuildNew(key, defaultValue);
    // The cast succeeds only for the type of the key's first use: a key first read as an int
    // throws when read as a float, with no conversion tried.
    if (auto* handler = dynamic_cast<ValueHandler<T>*>(found->second)) return *handler;
    throw std::logic_error(fmt::format("The preference \"{}\" is in use as type {}", key, found->second->SaveType));
}

int PrefsValueHandler::GetInt(const std::string& key, int defaultValue) {
    return GetOrAddHandler(key, defaultValue).Value();
}

int PrefsValueHandler::GetIntInRange(const std::string& key, int defaultValue, int min, int max) {
    const int value = GetInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    Log::Warning("The stored value of \"{}\", {}, is out of range; using {}", key, value, defaultValue);
    // Storing the default means that later reads find it in place of the bad value.
    SetInt(key, defaultValue);
    return defaultValue;
}

float PrefsValueHandler::GetFloat(const std::string& key, float defaultValue) {
    return GetOrAddHandler(key, defaultValue).Value();
}

bool PrefsValueHandler::GetBool(const std::string& key, bool defaultValue) {
    return GetOrAddHandler(key, defaultValue).Value();
}

std::string PrefsValueHandler::GetString(const std::string& key, const std::string& defaultValue) {
    // Strings are held as optionals, so a key may exist and yet hold nothing; this call's default
    // then fills in.
    return GetOrAddHandler(key, std::optional(defaultValue)).Value().value_or(defaultValue);
}

std::optional<std::string> PrefsValueHandler::GetString(const std::string& key) {
    return GetOrAddHandler<std::optional<std::string>>(key, {}).Value();
}

// When a setter is the first to use a key, 0 becomes its default for the launch, whatever a later
// getter passes.
void PrefsValueHandler::SetInt(const std::string& key, int value) { GetOrAddHandler(key, 0).SetValue(value); }
void PrefsValueHandler::SetFloat(const std::string& key, float value) { GetOrAddHandler(key, 0.0f).SetValue(value); }
void PrefsValueHandler::SetBool(const std::string& key, bool value) { GetOrAddHandler(key, false).SetValue(value); }

void PrefsValueHandler::SetString(const std::string& key, std::optional<std::string> value) {
    GetOrAddHandler<std::optional<std::string>>(key, {}).SetValue(std::move(value));
}

bool PrefsValueHandler::HasKey(const std::string& key) { return PreferenceStore::HasKey(key); }

void PrefsValueHandler::DeleteKey(const std::string& key) {
    PreferenceStore::DeleteKey(key);
    // The handler stays in the map and perhaps on the dirty list; Forget clears its flag, so the
    // next save passes over it.
    if (const auto found = s_byKey.find(key); found != s_byKey.end()) found->second->Forget();
}

SaveResult PrefsValueHandler::SaveAllDirtyPrefs() {
    bool wrote = false;
    // Emptied before the writing starts. Entries already written by Save, or forgotten since,
    // report NotModified and do not count.
    for (PrefsValueHandler* handler : std::exchange(s_dirtyPrefs, {}))
        wrote |= handler->SaveInternal() == SaveResult::Saved;
    // A deletion or a failed flush may be waiting even so; with nothing waiting, a flush costs nothing.
    return PreferenceStore::Flush() && wrote ? SaveResult::Saved : SaveResult::NotModified;
}

SaveResult PrefsValueHandler::Save() {
    // With nothing written, the flush is skipped.
    return SaveInternal() == SaveResult::Saved && PreferenceStore::Flush() ? SaveResult::Saved
                                                                           : SaveResult::NotModified;
}

void PrefsValueHandler::MarkDirty() {
    IsDirty = true;
    // Save clears the flag but leaves the handler listed, so the flag alone cannot tell whether it
    // is on the list already.
    if (std::ranges::find(s_dirtyPrefs, this) == s_dirtyPrefs.end()) s_dirtyPrefs.push_back(this);
}
