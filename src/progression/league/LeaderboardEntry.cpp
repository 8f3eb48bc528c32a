/*
 * Fills in one row of the standings: name, icon, place, coins and the markers that go with the
 * place. Both Initialise overloads end in SetPlacement, which can also be called alone as the race
 * changes. Most parts are optional and are skipped when absent, so differently equipped rows can
 * share this code.
 */
#include "progression/league/LeaderboardEntry.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "progression/inventory/InventoryManager.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"

REGISTER_TYPE(LeaderboardEntry);

namespace {

void ShowIfPresent(Ref<SceneObject> marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

// The place's coins times the total multiplier, cut to a whole number: 50 at a multiplier of 2
// gives 100. Throws for a placement beyond the table, but is called only for rows that have a coin
// text.
int CoinsFor(int placement) {
    return Helpers::GetTotalCoinMultiplier() * InventoryManager::currencySettings->placementCoins.at(placement);
}

}  // namespace

void LeaderboardEntry::Describe(Fields<LeaderboardEntry>& fields) {
    FIELDS(placementText, playerNameText, scoreAddedText, lightTextColor, darkTextColor, playerHierarchy,
           eliminationHierarchy, eliminatedHierarchy, winningHierarchy, beanIcon);
}

void LeaderboardEntry::Initialise(const std::string& name, AssetRef<Sprite> icon, int newPlacement) {
    if (playerNameText) playerNameText->text = name;
    SetPlacement(newPlacement);
    if (beanIcon) beanIcon->sprite = std::move(icon);
    // Brings back the coins that SetEliminated hid; SetEliminated(false) does not do so itself.
    if (scoreAddedText) scoreAddedText->Owner().SetActive(true);
}

void LeaderboardEntry::Initialise(const Character& racer, int newPlacement) {
    // The player's bean is read from what is equipped, a bot's from the bot itself.
    const Bean* bean = racer.isPlayer() ? InventoryManager::GetEquippedCosmetic<Bean>(CosmeticType::Bean) : racer.bean;
    Initialise(racer.Owner().name, bean ? bean->leaderboardIcon : nullptr, newPlacement);
}

void LeaderboardEntry::SetPlacement(int newPlacement) {
    placement = newPlacement;
    // The player's row is recognised by its placement, so rows must be placed again whenever the
    // player's placement moves.
    const bool isPlayers = placement == ManagersMaster::Player->placement;
    placementText->text = std::to_string(placement + 1);
    if (scoreAddedText) scoreAddedText->text = fmt::format("+{}", CoinsFor(placement));
    for (const Ref<Text>& text : {placementText, playerNameText, scoreAddedText})
        if (text) text->color = isPlayers ? darkTextColor : lightTextColor;

    // Placements count from 0: with a threshold of 6, the row reading 7 is the first to be marked.
    ShowIfPresent(eliminationHierarchy, placement >= GameManager::eliminationPlacement());
    ShowIfPresent(winningHierarchy, placement == 0);
    ShowIfPresent(playerHierarchy, isPlayers);
}

void LeaderboardEntry::SetEliminated(bool eliminated) {
    eliminatedHierarchy->SetActive(eliminated);
    if (eliminated && scoreAddedText) scoreAddedText->Owner().SetActive(false);
}

void LeaderboardEntry::DisableEliminationHierarchy() { ShowIfPresent(eliminationHierarchy, false); }
