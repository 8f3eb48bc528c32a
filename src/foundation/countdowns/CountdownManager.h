#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/countdowns/CountdownIds.h"

#include <map>

/// Named countdowns on the UTC clock, which go on while the game is closed.
class CountdownManager final : public Component {
public:
    struct CountdownSaveData {
        DateTime startTime;
        DateTime endTime;
        bool complete = false;  ///< Its end has been noticed and announced.
    };

    /// A countdown that the manager looks after by itself.
    struct CountdownManagementData {
        CountdownIds id = CountdownIds::None;
        float duration = 0;         ///< Minutes.
        bool autoComplete = false;  ///< Is cleared once it runs out.
        bool alwaysActive = false;  ///< Starts again whenever it is absent.

        static void Describe(Fields<CountdownManagementData>& fields);
    };

    std::vector<CountdownManagementData> selfManagedTimers;
    /// A listener must not start or clear countdowns.
    static inline Event<const std::string&> onCountdownComplete;

    static void Describe(Fields<CountdownManager>& fields);
    void Tick() override;

    void Init() { Load(); }
    void Load();
    void Save() const;
    /// Converts the start times that were once stored under a key each.
    static void UpdateTo_1_7();

    // Without `refresh`, a countdown that exists is left alone. One of no length does not start.
    void StartCountdown(const std::string& id, DateTime start, TimeSpan duration, bool refresh);
    void StartCountdown(const std::string& id, float minutes, bool refresh);
    void StartCountdown(CountdownIds id, bool refresh);
    /// Moves it back in time so that it ends now.
    void CompleteCountdown(const std::string& id, bool save);
    void ClearCountdown(const std::string& id);

    /// True from its start until it is cleared, even if it has run out.
    bool IsActive(const std::string& id) const { return countdowns.contains(id); }
    bool IsTimeExpired(const std::string& id) const;
    /// Negative once it has run out.
    std::optional<TimeSpan> GetTimeRemaining(const std::string& id) const;
    std::optional<DateTime> GetStartTime(const std::string& id) const;
    std::optional<DateTime> GetCompleteTime(const std::string& id) const;
    std::optional<TimeSpan> GetDuration(const std::string& id) const;
    /// The share that has passed, above 1 after its end; 0 when it is absent.
    float GetCompleteRatio(const std::string& id) const;

    /// As authored; zero for one that is not self-managed.
    TimeSpan GetDuration(CountdownIds id) const { return TimeSpan::FromMinutes(Management(id).duration); }
    bool GetAutoCompletes(CountdownIds id) const { return Management(id).autoComplete; }

private:
    CountdownManagementData Management(CountdownIds id) const;
    static bool HasRunOut(const CountdownSaveData& countdown);

    std::map<std::string, CountdownSaveData> countdowns;
};
