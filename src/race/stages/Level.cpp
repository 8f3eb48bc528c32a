/*
 * Prepares a stage for a round, and checks bot routes as they are read. OnCreated gathers the
 * coins and the finish line once, and SetTrackActive then works on those. Tick turns event coins
 * back into default ones when their goal is gone or complete.
 */
#include "race/stages/Level.h"

#include "engine/resources/Fields.h"
#include "progression/goals/GoalManager.h"
#include "race/stages/CoinPickup.h"
#include "race/stages/FinishLine.h"

REGISTER_TYPE(Level);

void AIPath::ReadFrom(const Data& data, SceneObject* owner) {
    Read(data, path, owner);
    // Here y holds the waypoint's z. Equal neighbours pass: 0, 5, 5, 9 is accepted, while 0, 5, 4
    // fails.
    if (!std::ranges::is_sorted(path, {}, [](Vec2 point) { return point.y; }))
        data.Fail("a path must never lead backward");
}

void Level::Describe(Fields<Level>& fields) { FIELDS(botStarts, paths); }

void Level::OnCreated() {
    coins = Owner().FindAllInChildren<CoinPickup>();
    finishLine = Owner().FindInChildren<FinishLine>();
}

void Level::SetTrackActive() {
    GoalManager::IsEventCoinCollectionActive() ? SetToEventCoins() : SetToDefaultCoins();
    if (finishLine) finishLine->ResetRace();
    // The player's last arrival on this stage took its numbers down, and they may stand for the round it was then.
    for (const Ref<FinishLineDisplay> display : Owner().FindAllInChildren<FinishLineDisplay>())
        display->Owner().SetActive(true);
}

void Level::SetToEventCoins() {
    eventGoalInstanceId = GoalManager::GetActiveGoals().at(0);
    for (const Ref<CoinPickup> coin : coins)
        if (coin) coin->SetPickupToEventCoin();
}

void Level::SetToDefaultCoins() {
    eventGoalInstanceId = {};
    for (const Ref<CoinPickup> coin : coins)
        if (coin) coin->SetPickupToDefaultCoin();
}

void Level::Tick() {
    // An invalid id means that no event goal is being followed. SetToDefaultCoins clears it, so
    // the switch back happens once.
    if (!eventGoalInstanceId.IsValid()) return;
    const GoalInstance* goal = GoalManager::GetGoalInstance(eventGoalInstanceId);
    if (!goal || goal->complete) SetToDefaultCoins();
}
