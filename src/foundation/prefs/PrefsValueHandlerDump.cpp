/*
 * Renders the preferences as text for developers, for the log or for a numbered dump file. The
 * handlers are first copied into PrefDetails snapshots, which Dump sorts and formats, one per
 * line. Only GetSavedPrefs asks for the stored values; the rest work on the current ones.
 */
#include "core/Files.h"
#include "core/Log.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "platform/Device.h"

#include <algorithm>
#include <cctype>

namespace {

// A string without a value prints the same as an empty one.
std::string AsText(const std::optional<std::string>& text) { return text.value_or(""); }
std::string AsText(const auto& number) { return fmt::to_string(number); }
std::string AsText(const PrefValue& value) {
    // Numbers and bools go to the generic overload and strings to the first. A PrefValue itself
    // prefers this non-template overload to the generic one.
    return std::visit([](const auto& held) { return AsText(held); }, value);
}

/// As a dictionary has them: marks before digits before letters, and case only where nothing else differs, small
/// letters first.
bool ComesBefore(const std::string& a, const std::string& b) {
    // Marks keep their codes below 0x100, digits come next and letters last, so "a_b" sorts before
    // "a1" and "a1" before "ab". Both cases of a letter weigh the same.
    const auto weight = [](unsigned char c) {
        if (std::isalpha(c)) return 0x200 + std::tolower(c);
        return std::isdigit(c) ? 0x100 + c : int(c);
    };
    if (std::ranges::lexicographical_compare(a, b, {}, weight, weight)) return true;
    if (std::ranges::lexicographical_compare(b, a, {}, weight, weight)) return false;
    // Reached only when the weights are all equal. Small letters have the higher codes, so
    // `greater` puts "level" before "Level"; identical keys give false, as sorting requires.
    return std::ranges::lexicographical_compare(a, b, std::ranges::greater{});
}

std::string Dump(std::vector<PrefDetails> prefs) {
    std::ranges::sort(prefs, ComesBefore, &PrefDetails::prefKey);
    std::string lines;
    for (const PrefDetails& pref : prefs)
        lines += fmt::format("    [\"{}\", {}, {}]\n", pref.prefKey, pref.type, AsText(pref.value));
    return lines;
}

std::string DumpPath(int index) { return Device::Current().info.dataFolder / fmt::format("saveData_{}.txt", index); }

}  // namespace

std::string PrefsValueHandler::GetPrefValueAsString() { return AsText(GetPrefValue()); }
std::string PrefsValueHandler::GetCurrentValueAsString() { return AsText(GetCurrentValue()); }

std::vector<PrefDetails> PrefsValueHandler::GetSavedPrefs() {
    std::vector<PrefDetails> prefs;
    // A handler with no pending change answers from its cache; one with a change reads the store
    // again.
    for (const auto& handler : s_allPrefs)
        prefs.push_back({handler->PrefKey, handler->SaveType, handler->GetPrefValue()});
    return prefs;
}

std::vector<PrefDetails> PrefsValueHandler::GetCurrentPrefsValues() {
    std::vector<PrefDetails> prefs;
    for (const auto& handler : s_allPrefs)
        prefs.push_back({handler->PrefKey, handler->SaveType, handler->GetCurrentValue()});
    return prefs;
}

std::string PrefsValueHandler::GetAllPrefsValues() { return Dump(GetCurrentPrefsValues()); }

std::string PrefsValueHandler::GetAllModifiedValues() {
    std::vector<PrefDetails> prefs = GetCurrentPrefsValues();
    // Modified means different from the default, whether saved or not. The lookup cannot fail,
    // because BuildNew enters each handler in both containers.
    std::erase_if(prefs, [](const PrefDetails& pref) { return !s_byKey.at(pref.prefKey)->HasBeenModified(); });
    return Dump(std::move(prefs));
}

void PrefsValueHandler::PrintAllCurrentPrefsValues(std::string_view prefix) {
    Log::Info("{}All Current Prefs =\n[\n{}]", prefix, GetAllPrefsValues());
}

void PrefsValueHandler::PrintAllModifiedPrefsValues(std::string_view prefix) {
    Log::Info("{}All Modified Prefs =\n[\n{}]", prefix, GetAllModifiedValues());
}

void PrefsValueHandler::SaveDataToDisk(int index) {
    const std::string path = DumpPath(index);
    Log::Info("Writing save data to \"{}\"", path);
    // Changes not yet saved are in the dump too, and they stay pending afterwards.
    WriteWholeFile(path, GetAllPrefsValues());
    Log::Info("Finished writing save data to \"{}\"", path);
}

bool PrefsValueHandler::LoadDataFromDisk(int index) {
    const std::string path = DumpPath(index);
    // The text is dropped at once; only whether the read gave something matters.
    if (!ReadWholeFile(path)) {
        Log::Info("Tried to load save data from \"{}\" but failed because the file does not exist.", path);
        return false;
    }
    Log::Info("Successfully loaded save data from \"{}\"", path);
    return true;
}
