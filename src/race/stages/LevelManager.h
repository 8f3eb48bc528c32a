#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>

class Level;

/// Keeps the stages of the current race, and has the round's one in play. Played stages go to the back of the queue.
class LevelManager final : public Component {
public:
    static constexpr char ABStageCheckPrefKey[] = "ABStageCheck";

    enum class ABStageSelection { ForceRegularStagesOnly, ForceAlternateStagesIfAvailable, RandomiseTypeOnFirstStart };

    /// One race: the paths of its stages' templates, round by round. A stage is loaded when its race comes up.
    struct ABStages {
        std::vector<std::string> regularStages;
        std::vector<std::string> alternateStages;

        static void Describe(Fields<ABStages>& fields);
    };

    std::vector<ABStages> levels;  ///< After the last, the list begins again.
    ABStageSelection abStageSelection = ABStageSelection::ForceRegularStagesOnly;

    Ref<Level> spawnedLevel;  ///< The stage in play.
    bool willUserBePlayingAlternateStages = false;

    static void Describe(Fields<LevelManager>& fields);

    int RacesCount() const { return static_cast<int>(levels.size()); }
    int TracksCount() const;

    /// Puts the stage of the current race and round in play.
    void SpawnLevel();
    void SpawnLevelFromPool(int raceIndex, bool useAlternate);
    /// Moves on to the next stage in the queue, or freshens up the one in play if the round is the same.
    void ChangeTrack(int round);
    void SetFirstTrackActive();
    /// Destroys the waiting stages. The one in play stays.
    void RemoveTracks();

private:
    void TakeNextFromQueue();

    std::deque<Ref<SceneObject>> queuedLevels;
    int levelIndex = -1;
    int roundIndex = -1;
};
