#pragma once

#include <numeric>
#include <vector>

/// How often a feat has been done.
struct ActionStats {
    int consecutiveSuccessesCount = 0;
    int highestConsecutiveSuccessesThisLevel = 0;
    std::vector<int> successesPerSubLevel;  ///< By round.
    int sessionSuccessesCount = 0;          ///< Since launch.
    int lifetimeSuccessesCount = 0;         ///< Stored.

    int successesThisLevel() const { return std::reduce(successesPerSubLevel.begin(), successesPerSubLevel.end()); }
};

/// For how many seconds a lasting feat has been done.
struct TimedActionStats {
    bool isActionCurrentlyBeingPerformed = false;
    float durationActionHasPerformed = 0;                              ///< This time, or the last.
    std::vector<float> accumulatedDurationActionPerformedPerSubLevel;  ///< By round.
    float accumulatedDurationActionHasPerformedThisSession = 0;
    float longestTimeThisActionHasBeenPerformed = 0;  ///< Stored.
    float lifetimeDurationActionHasPerformed = 0;     ///< Stored.

    float accumulatedDurationActionHasPerformedThisLevel() const {
        const std::vector<float>& rounds = accumulatedDurationActionPerformedPerSubLevel;
        return std::reduce(rounds.begin(), rounds.end());
    }
};
