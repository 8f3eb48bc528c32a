#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

/// The device's stored preferences: `prefs.db` in the data folder.
/// Reads see sets and deletes at once; those become durable together at a flush.
namespace PreferenceStore {

using Value = std::variant<int, float, std::string>;

/// Sets a damaged file aside and starts afresh. Throws when another copy of the game has the file, or it cannot be
/// made.
void Open(const std::filesystem::path& dataFolder);
/// Drops whatever has not been flushed.
void Close();

bool HasKey(const std::string& key);
/// Whatever is stored, which need not be of the type that the caller expects.
std::optional<Value> Get(const std::string& key);
void Set(const std::string& key, Value value);
void DeleteKey(const std::string& key);

/// One transaction. A failure is logged and keeps the old save whole; the next flush tries again.
bool Flush();

}  // namespace PreferenceStore
