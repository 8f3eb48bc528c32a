#pragma once

#include "engine/scene/Component.h"

/// Measures play on the local wall clock: in all, in this round and race, and from resume to pause.
class PlayTimeTracker final : public Component {
public:
    /// Over all launches.
    static TimeSpan GlobalPlayTime();
    /// Since the last resume; zero before the first.
    static TimeSpan PauseSessionPlayTime();

    /// Starts the round's clock, and in the first round the race's too.
    void StartTrack();
    // Time out of focus does not count.
    float GetMinutesInTrack() const;
    float GetMinutesInRaces() const;

    void OnCreated() override { sessionEnd = Time::LocalNow(); }
    void OnAppFocusChanged(bool focused) override;
    void OnAppPaused(bool paused) override;

private:
    static TimeSpan StoredGlobalPlayTime();
    static void EndSession();

    static inline std::optional<DateTime> sessionStart;  ///< Absent while out of focus.
    static inline std::optional<DateTime> pauseSessionStart;
    static inline std::optional<DateTime> sessionEnd;
    static inline DateTime trackStart;
    static inline DateTime raceStart;

    float minutesToRemoveFromTrackStartTime = 0;
    float minutesToRemoveFromRaceStartTime = 0;
};
