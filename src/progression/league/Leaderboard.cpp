/*
 * Builds one row for each bot and one for the player, then keeps them filled in and sorted by
 * placement. Each row is held twice: sortedEntries follows the standings, while botEntries and
 * ownPlayerEntry keep a fixed way to reach a given racer. Updates that arrive before the first
 * frame has built the rows are ignored, except that EliminatePlayer needs its row to exist.
 */
#include "progression/league/Leaderboard.h"

#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/ManagersMaster.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/LeaderboardEntry.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"

REGISTER_TYPE(Leaderboard);

namespace {

const Bot& BotAt(int index) { return ManagersMaster::BotManager()->GetBotAtIndex(index); }

void ShowInRace(LeaderboardEntry& row, const Character& racer) {
    row.Initialise(racer, racer.placement);
    row.SetEliminated(false);
}

}  // namespace

void Leaderboard::Describe(Fields<Leaderboard>& fields) {
    FIELDS(leaderboardParent, otherPlayerTemplate, ownPlayerTemplate);
}

// Clears whatever the parent already holds, so that sibling indices count these rows alone.
void Leaderboard::OnFirstFrame() {
    while (!leaderboardParent->Children().empty()) leaderboardParent->Children().back()->DestroyNow();
    botEntries.resize(ManagersMaster::BotManager()->initialNumberOfBots);
    for (Ref<LeaderboardEntry>& row : botEntries) row = AddRow(*otherPlayerTemplate);
    ownPlayerEntry = AddRow(*ownPlayerTemplate);
    // Has to be set before UpdateNames, which returns at once without it.
    initialised = true;
    UpdateNames();
}

LeaderboardEntry& Leaderboard::AddRow(const Template& rowTemplate) {
    return *sortedEntries.emplace_back(rowTemplate.Place(leaderboardParent.Get()).Get<LeaderboardEntry>());
}

void Leaderboard::UpdateNames() {
    if (!initialised) return;
    ShowInRace(*ownPlayerEntry, *ManagersMaster::Player);
    for (int i = 0; i < std::ssize(botEntries); ++i) ShowInRace(*botEntries[i], BotAt(i));
    SortRows();
}

void Leaderboard::UpdatePlacements() {
    if (!initialised) return;
    ownPlayerEntry->SetPlacement(ManagersMaster::Player->placement);
    for (int i = 0; i < std::ssize(botEntries); ++i) botEntries[i]->SetPlacement(BotAt(i).placement);
    SortRows();
}

// Refreshes the player's row without sorting; the order changes at the next UpdatePlacements or
// UpdateNames.
void Leaderboard::UpdatePlayerName() {
    if (!ownPlayerEntry) return Log::Error("Own entry is null!");
    if (!InventoryManager::GetEquippedCosmetic<Bean>(CosmeticType::Bean)) return Log::Error("Bean is null!");
    if (!ManagersMaster::Player) return Log::Error("Player is null!");
    ShowInRace(*ownPlayerEntry, *ManagersMaster::Player);
}

void Leaderboard::EliminatePlayer(int botIndex) {
    // Throws for an index with no row. The row stays in both lists and goes on being sorted.
    botEntries.at(botIndex)->SetEliminated(true);
    UpdatePlacements();
}

void Leaderboard::SortRows() {
    // Stable, so rows that share a placement keep their order and do not swap places at each
    // update.
    std::ranges::stable_sort(sortedEntries, {}, [](Ref<LeaderboardEntry> row) { return row->placement; });
    // Sibling order under the parent is made to match the sorted list.
    for (int i = 0; i < std::ssize(sortedEntries); ++i) sortedEntries[i]->Owner().SetSiblingIndex(i);
}
