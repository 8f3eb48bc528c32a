#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

class LeaderboardEntry;
class Template;

/// The standings beside the race: a row for each racer, in order of placement. Eliminated bots keep theirs.
/// The rows are made at its first frame.
class Leaderboard final : public Component {
public:
    static inline Ref<Leaderboard> instance;

    Ref<SceneObject> leaderboardParent;
    AssetRef<Template> otherPlayerTemplate;
    AssetRef<Template> ownPlayerTemplate;

    Ref<LeaderboardEntry> ownPlayerEntry;
    std::vector<Ref<LeaderboardEntry>> botEntries;  ///< By bot index.

    static void Describe(Fields<Leaderboard>& fields);

    /// Fills in every row afresh, with nobody eliminated.
    void UpdateNames();
    void UpdatePlacements();
    void UpdatePlayerName();
    void EliminatePlayer(int botIndex);
    void OnLevelSpawned() {}

    void OnCreated() override { instance = this; }
    void OnFirstFrame() override;

private:
    LeaderboardEntry& AddRow(const Template& rowTemplate);
    void SortRows();

    std::vector<Ref<LeaderboardEntry>> sortedEntries;
    bool initialised = false;
};
