/*
 * Loads a race's stages together and rotates through them, one per round. SpawnLevel either moves
 * on within the loaded race or replaces it through SpawnLevelFromPool. The stage in play is held
 * in spawnedLevel, outside the queue, and the waiting ones are inactive.
 */
#include "race/stages/LevelManager.h"

#include "engine/effects/Decal.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "race/GameManager.h"
#include "race/stages/Level.h"

REGISTER_TYPE(LevelManager);

void LevelManager::ABStages::Describe(Fields<ABStages>& fields) { FIELDS(regularStages, alternateStages); }

void LevelManager::Describe(Fields<LevelManager>& fields) { FIELDS(levels, abStageSelection); }

int LevelManager::TracksCount() const {
    int count = 0;
    for (const ABStages& race : levels) count += race.regularStages.size();
    return count;
}

void LevelManager::SpawnLevel() {
    // Wraps past the last race: with 3 races, raceNumber 4 gives index 1. There must be at least
    // one race.
    const int raceIndex = GameManager::raceNumber % RacesCount();
    if (!queuedLevels.empty() && raceIndex == levelIndex)
        ChangeTrack(GameManager::round);
    else
        SpawnLevelFromPool(raceIndex, false);
    DecalPool::RemoveAll();
}

void LevelManager::SpawnLevelFromPool(int raceIndex, bool useAlternate) {
    // RemoveTracks destroys only what is queued, so the old stage in play has to join the queue
    // first.
    if (spawnedLevel) queuedLevels.push_back(spawnedLevel->Owner());
    RemoveTracks();
    levelIndex = raceIndex;
    roundIndex = 0;

    const ABStages& race = levels.at(raceIndex);
    for (const std::string& path : useAlternate ? race.alternateStages : race.regularStages) {
        SceneObject& stage = Resources::Load<Template>(path)->Place();
        stage.SetActive(false);
        queuedLevels.push_back(stage);
    }
    TakeNextFromQueue();
    spawnedLevel->Owner().SetActive(true);
}

void LevelManager::ChangeTrack(int round) {
    if (round == roundIndex) {
        spawnedLevel->SetTrackActive();
        return Log::Info("Level for this round has already been spawned");
    }
    roundIndex = round;
    spawnedLevel->Owner().SetActive(false);
    // Queued before the next is taken, so the queue is never empty at that point. With A in play
    // and B, C waiting, B comes into play and C, A wait; a lone stage simply comes round again.
    queuedLevels.push_back(spawnedLevel->Owner());
    TakeNextFromQueue();
    // Done while the stage is still inactive, so its finish effects are off before it appears.
    spawnedLevel->SetTrackActive();
    spawnedLevel->Owner().SetActive(true);
}

void LevelManager::TakeNextFromQueue() {
    spawnedLevel = queuedLevels.at(0)->Get<Level>();
    queuedLevels.pop_front();
}

void LevelManager::SetFirstTrackActive() {
    if (spawnedLevel) spawnedLevel->SetTrackActive();
}

void LevelManager::RemoveTracks() {
    for (const Ref<SceneObject> stage : std::exchange(queuedLevels, {})) {
        if (!stage) continue;
        stage->SetActive(false);  // At once: the next stage is about to stand in the same place.
        stage->Destroy();
        Resources::ReleaseUnusedAfterFrame();  // A stage is most of what the game has loaded.
    }
}
