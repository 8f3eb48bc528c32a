/*
 * Keeps the metadata of the crash-report service up to date. A fixed value is sent once; a
 * callback is stored in dynamicMetaData, sent at once and asked again whenever the timer in Tick
 * reaches the refresh rate. The paused and quitting flags are sent as fixed values. The
 * crash-report service must exist before OnCreated, which already writes to it.
 */
#include "analytics/device/DiagnosticsManager.h"

#include "engine/resources/Fields.h"
#include "platform/services/DeviceServices.h"

namespace Nolbrook::Diagnostics {

REGISTER_TYPE(DiagnosticsManager);
REGISTER_TYPE(PlistSKAdNetworkEntries);
REGISTER_TYPE(PlistValueEntry);

namespace {

void RequireKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("Crash-report metadata needs a key");
}

}  // namespace

void DiagnosticsManager::Describe(Fields<DiagnosticsManager>& fields) {
    fields.Property<&DiagnosticsManager::DynamicDataRefreshRate, &DiagnosticsManager::SetDynamicDataRefreshRate>(
        "dynamicDataRefreshRate");
}

void DiagnosticsManager::OnCreated() {
    SetAppIsPaused(false);
    SetAppIsQuitting(false);
}

void DiagnosticsManager::Tick() {
    if (dynamicDataRefreshRate == 0) return;
    updateTimer += Time::Delta();
    if (updateTimer >= dynamicDataRefreshRate) UpdateDynamicMetaData();
}

void DiagnosticsManager::AssignMetaData(const std::string& key, const EventValue& value) {
    RequireKey(key);
    // A fixed value ends any callback under the same key, or the next refresh would overwrite it.
    dynamicMetaData.erase(key);
    CrashReportService::current->SetUserMetadata(key, value.ToText());
}

void DiagnosticsManager::AssignMetaData(const std::string& key, DynamicCallback dynamicCallback) {
    RequireKey(key);
    dynamicMetaData[key] = dynamicCallback;
    CrashReportService::current->SetUserMetadata(key, dynamicCallback ? dynamicCallback() : std::nullopt);
}

void DiagnosticsManager::UpdateDynamicMetaData() {
    for (const auto& [key, callback] : std::map(dynamicMetaData)) {  // A copy, since a callback may assign keys.
        try {
            if (callback) CrashReportService::current->SetUserMetadata(key, callback());
        } catch (const std::exception& failure) {
            Log::Error("Unable to update the dynamic meta-data for '{}' as an exception occurred. {}", key,
                       failure.what());
        }
    }
    // Reset here and not in Tick, so that a direct call also starts a new interval.
    updateTimer = 0;
}

}  // namespace Nolbrook::Diagnostics
