#include "foundation/PlayTimeTracker.h"

#include "analytics/telemetry/AnalyticsManager.h"
#include "core/Strings.h"
#include "engine/resources/Fields.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "race/GameManager.h"

namespace {

constexpr char kPlayTimeKey[] = "StoredGlobalPlayTime";

/// A clock that has been set back takes no time away.
TimeSpan Since(std::optional<DateTime> start) {
    return start ? std::max(Time::LocalNow() - *start, TimeSpan{}) : TimeSpan{};
}

}  // namespace

REGISTER_TYPE(PlayTimeTracker);

TimeSpan PlayTimeTracker::GlobalPlayTime() { return StoredGlobalPlayTime() + Since(sessionStart); }

TimeSpan PlayTimeTracker::PauseSessionPlayTime() { return Since(pauseSessionStart); }

TimeSpan PlayTimeTracker::StoredGlobalPlayTime() {
    // Some releases wrote the device's decimal comma.
    const auto seconds = ParseNumber<double>(ReplaceAll(PrefsValueHandler::GetString(kPlayTimeKey, "0"), ",", "."));
    if (seconds >= 0 && std::isfinite(*seconds)) return TimeSpan::FromSeconds(*seconds);
    Log::Warning("The stored value of \"{}\" is not a length of time; using 0", kPlayTimeKey);
    PrefsValueHandler::SetString(kPlayTimeKey, "0");
    return {};
}

void PlayTimeTracker::StartTrack() {
    trackStart = Time::LocalNow();
    minutesToRemoveFromTrackStartTime = 0;
    if (GameManager::round != 0) return;
    raceStart = trackStart;
    minutesToRemoveFromRaceStartTime = 0;
}

float PlayTimeTracker::GetMinutesInTrack() const {
    return Since(trackStart).TotalMinutes() - minutesToRemoveFromTrackStartTime;
}

float PlayTimeTracker::GetMinutesInRaces() const {
    return Since(raceStart).TotalMinutes() - minutesToRemoveFromRaceStartTime;
}

void PlayTimeTracker::OnAppFocusChanged(bool focused) {
    if (!focused) return EndSession();
    sessionStart = Time::LocalNow();
    const float minutesAway = Since(sessionEnd).TotalMinutes();
    minutesToRemoveFromTrackStartTime += minutesAway;
    minutesToRemoveFromRaceStartTime += minutesAway;
}

void PlayTimeTracker::EndSession() {
    sessionEnd = Time::LocalNow();
    PrefsValueHandler::SetString(kPlayTimeKey, fmt::to_string(GlobalPlayTime().TotalSeconds()));
    sessionStart.reset();
}

void PlayTimeTracker::OnAppPaused(bool paused) {
    if (paused) {
        Log::Info("Ending session, sending analytics");
        AnalyticsManager::LogSessionTime(PauseSessionPlayTime());
    } else {
        Log::Info("Starting session!");
        pauseSessionStart = Time::LocalNow();
    }
}
