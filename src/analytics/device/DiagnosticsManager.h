#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "platform/services/EventData.h"

#include <map>

namespace Nolbrook::Diagnostics {

/// Keeps the values that go out with a crash report: whether the game was paused or quitting, and any that it is given.
class DiagnosticsManager final : public Component {
public:
    using DynamicCallback = std::function<EventText()>;

    static void Describe(Fields<DiagnosticsManager>& fields);

    /// Seconds between refreshes; 0 for none.
    float DynamicDataRefreshRate() const { return dynamicDataRefreshRate; }
    void SetDynamicDataRefreshRate(float seconds) { dynamicDataRefreshRate = std::max(seconds, 0.0f); }

    // Each takes the place of whatever the key held, and throws for an empty key.
    void AssignMetaData(const std::string& key, const EventValue& value);
    /// It is asked at once, and again at every refresh.
    void AssignMetaData(const std::string& key, DynamicCallback dynamicCallback);

    /// A callback that throws is logged and passed over.
    void UpdateDynamicMetaData();

    void OnCreated() override;
    void Tick() override;
    void OnAppPaused(bool pause) override { SetAppIsPaused(pause); }
    void OnAppQuitting() override { SetAppIsQuitting(true); }

private:
    void SetAppIsPaused(bool paused) { AssignMetaData("application_paused", paused); }
    void SetAppIsQuitting(bool quitting) { AssignMetaData("application_quitting", quitting); }

    std::map<std::string, DynamicCallback> dynamicMetaData;
    float updateTimer = 0;
    float dynamicDataRefreshRate = 30;
};

}  // namespace Nolbrook::Diagnostics

namespace Nolbrook {

// Settings for the packaging of an iOS build. The running game reads neither.
class PlistSKAdNetworkEntries final : public Asset {};
class PlistValueEntry final : public Asset {};

}  // namespace Nolbrook
