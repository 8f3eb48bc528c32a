#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class SaveResult { NotModified, Saved };

using PrefValue = std::variant<int, float, bool, std::optional<std::string>>;

struct PrefDetails {
    std::string prefKey;
    std::string_view type;
    PrefValue value;
};

/// Everything that outlasts a launch goes through the static functions here. Each key is read from the store once and
/// then lives in a handler; changes reach the store at SaveAllDirtyPrefs.
///
/// A key has one type, and the default given at its first use is the one that counts. A stored value of some other type
/// reads as the default, with a warning.
class PrefsValueHandler {
public:
    template <class T> class ValueHandler;

    static int GetInt(const std::string& key, int defaultValue = 0);
    /// A value outside the range, ends included, is replaced by the default, with a warning.
    static int GetIntInRange(const std::string& key, int defaultValue, int min, int max = INT_MAX);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    /// Nothing when the key has no value.
    static std::optional<std::string> GetString(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, std::optional<std::string> value);

    /// Asks the store, which knows nothing of values set since the last save.
    static bool HasKey(const std::string& key);
    /// The key reads as its default from now on. Durable at the next save.
    static void DeleteKey(const std::string& key);
    /// Writes every changed value, and flushes the store.
    static SaveResult SaveAllDirtyPrefs();

    // For developers.
    static void PrintAllCurrentPrefsValues(std::string_view prefix);
    static void PrintAllModifiedPrefsValues(std::string_view prefix);
    /// Every key used in this launch, in order of first use, as the store has it.
    static std::vector<PrefDetails> GetSavedPrefs();
    static std::vector<PrefDetails> GetCurrentPrefsValues();
    /// Dumps the current values to "saveData_N.txt" in the data folder.
    static void SaveDataToDisk(int index);
    /// Whether that dump can be read. Nothing is applied.
    static bool LoadDataFromDisk(int index);

    const std::string PrefKey;
    const std::string_view SaveType;
    bool IsDirty = false;

    virtual ~PrefsValueHandler() = default;

    /// Writes this value alone, and flushes the store.
    SaveResult Save();
    /// Writes this value if it has changed, without flushing.
    virtual SaveResult SaveInternal() = 0;
    virtual bool HasBeenModified() = 0;
    /// The value as the store has it.
    virtual PrefValue GetPrefValue() = 0;
    virtual PrefValue GetCurrentValue() = 0;
    std::string GetPrefValueAsString();
    std::string GetCurrentValueAsString();

protected:
    PrefsValueHandler(std::string key, std::string_view type) : PrefKey(std::move(key)), SaveType(type) {}

    void MarkDirty();
    /// Drops the cached value, and any change to it.
    virtual void Forget() = 0;

private:
    /// Throws when the key is in use with another type.
    template <class T> static ValueHandler<T>& GetOrAddHandler(const std::string& key, const T& defaultValue);
    static std::string GetAllPrefsValues();
    static std::string GetAllModifiedValues();

    static std::vector<PrefsValueHandler*> s_dirtyPrefs;
    static std::vector<std::unique_ptr<PrefsValueHandler>> s_allPrefs;
    static std::map<std::string, PrefsValueHandler*> s_byKey;
};
