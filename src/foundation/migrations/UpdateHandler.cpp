/*
 * Steps a save through the version history, running the conversions registered for each version on
 * the way. Init reads the stored version, registers the conversions and then loops until the
 * current version equals Version. Each step stores the version that it reached.
 */
#include "foundation/migrations/UpdateHandler.h"

#include "foundation/countdowns/CountdownManager.h"
#include "foundation/migrations/CurrentBundleVersion.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"

namespace {

using CurrentBundleVersion::Version, CurrentBundleVersion::VersionHistory;

constexpr char kVersionKey[] = "CurrentUpdateVersion";
constexpr char kKeyOfEveryOldSave[] = "Player_Level";

std::string CurrentVersion;
std::map<std::string, std::vector<std::function<void()>>> updateFunctions;

void SetCurrentVersion(std::string_view version) {
    CurrentVersion = version;
    PrefsValueHandler::SetString(kVersionKey, CurrentVersion);
}

/// A version that the history does not know goes straight to the latest.
std::string GetNextVersion(std::string_view currentVersion) {
    const auto known = std::ranges::find(VersionHistory, currentVersion);
    // "1.6" leads to "1.7". For the last entry the distance to the end is 1, and for an unknown
    // version it is 0, so both lead to Version.
    return std::string(VersionHistory.end() - known > 1 ? known[1] : Version);
}

}  // namespace

void UpdateHandler::Init() {
    CurrentVersion = PrefsValueHandler::GetString(kVersionKey, "");
    // Registration has to come before UpdateToLatest, which looks the conversions up as it goes.
    RegisterUpdateFunction("1.7", GoalManager::UpdateTo1_7);
    RegisterUpdateFunction("1.7", InventoryManager::UpdateTo_1_7);
    RegisterUpdateFunction("1.7", CountdownManager::UpdateTo_1_7);

    // Without a stored version, a save that has the old key starts at "1.0" and takes every step;
    // one without it starts at Version and converts nothing.
    if (CurrentVersion.empty())
        SetCurrentVersion(PrefsValueHandler::HasKey(kKeyOfEveryOldSave) ? VersionHistory.front() : Version);
    UpdateToLatest();
}

void UpdateHandler::RegisterUpdateFunction(const std::string& toVersion, std::function<void()> function) {
    if (function) updateFunctions[toVersion].push_back(std::move(function));
}

void UpdateHandler::UpdateToLatest() {
    while (CurrentVersion != Version) UpdateToNextVersion();
}

void UpdateHandler::UpdateToNextVersion() {
    const std::string next = GetNextVersion(CurrentVersion);
    // The version advances only once every conversion has returned, so an exception leaves the
    // step to be repeated.
    for (const auto& convert : updateFunctions[next]) convert();
    SetCurrentVersion(next);
}
