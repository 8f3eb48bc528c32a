#include "race/GameManager.h"

#include "engine/scene/Time.h"
#include "foundation/Consts.h"
#include "foundation/prefs/PrefsValueHandler.h"

int GameManager::numberOfPlayers() { return 5 - round; }  // TODO ask the BotManager

bool GameManager::shouldUpdateGame() { return state == State::Gameplay || state == State::EOR; }  // TODO adverts

void GameManager::Init() {
    raceNumber = PrefsValueHandler::GetIntInRange(Consts::prefRaceNumber, 0, 0);
    lastRaceResults = {raceNumber, raceNumber};
    // TODO frame rate, stages and palette
}

void GameManager::SetState(State newState) {
    stateStartTime = Time::Now();
    state = newState;
    // TODO exit and entry actions
}

void GameManager::Start() {}                  // TODO
void GameManager::ToggleAllPlayers(bool) {}   // TODO
void GameManager::StartLevel() {}             // TODO
void GameManager::CountdownComplete() {}      // TODO
void GameManager::OnReachedFinish() {}        // TODO
void GameManager::OnEliminated() {}           // TODO
void GameManager::NextRound() {}              // TODO
void GameManager::Revive() {}                 // TODO
void GameManager::ResetRace() {}              // TODO
void GameManager::ReturnToMenu(bool) {}       // TODO
void GameManager::ToggleGamePerformance() {}  // TODO
