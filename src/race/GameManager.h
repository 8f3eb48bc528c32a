#pragma once

#include "engine/scene/Object.h"
#include "progression/inventory/RewardResult.h"

class Character;

/// Runs the race: its state, its number and its round. Placements count from 0.
namespace GameManager {

enum class State {
    Menu,
    Countdown,
    Gameplay,
    EOR,            ///< The end of a round in which the player qualified.
    EOREliminated,  ///< The end of one in which the player came last.
};

struct LastRaceResults {
    int fromLevel = 0;
    int toLevel = 0;
    std::vector<InventoryManager::RewardResult> rewards;
};

inline State state = State::Menu;
inline int raceNumber = 0;  ///< Races won so far.
inline int round = 0;
inline std::optional<LastRaceResults> lastRaceResults;  ///< Until the menu has shown them.
inline bool playerWonLastRace = false;
inline int racesAttemptedByPlayerThisSession = 0;
inline Ref<Character> eliminatedBeanOfThisRound;  ///< Leaves the race when the next round starts.
inline float stateStartTime = 0;                  ///< Game time.

/// The racers in this round, the player included.
int numberOfPlayers();
/// True during the final.
inline bool isRaceComplete() { return numberOfPlayers() == 2; }
inline int eliminationPlacement() { return numberOfPlayers() - 1; }
/// The last placement that still qualifies.
inline int lastPossiblePlacePlacement() { return numberOfPlayers() - 2; }
/// Whether beans and obstacles move.
bool shouldUpdateGame();

void Init();
void Start();
inline void Update() {}
void SetState(State newState);
void ToggleAllPlayers(bool visible);

void StartLevel();
void CountdownComplete();
void OnReachedFinish();
void OnEliminated();
void NextRound();
void Revive();
void ResetRace();
void ReturnToMenu(bool raceCompleted);

void ToggleGamePerformance();
inline void EndTrack() {}
inline void DebugSetRaceNumber(int) {}

}  // namespace GameManager
