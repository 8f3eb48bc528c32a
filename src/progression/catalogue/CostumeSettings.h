#pragma once

#include "progression/catalogue/Cosmetic.h"

struct GoalSlotUnlockRewards {
    int UnlockLevel = 0;  ///< Races won.
    int TotalGoalSlots = 1;

    static void Describe(Fields<GoalSlotUnlockRewards>& fields);
};

using BeanArray = std::vector<Bean>;
using ChestArray = std::vector<Chest>;
using DanceArray = std::vector<Dance>;
using CostumeArray = std::vector<Costume>;
using BundleArray = std::vector<Bundle>;
using CollectionArray = std::vector<Collection>;
using CosmeticArray = std::vector<Cosmetic>;

/// The catalogue of everything a player can own. The wardrobe shows each list in its order.
class CostumeSettings final : public Asset {
public:
    static constexpr std::string_view kPath = "Costume Settings";

    int LevelRewardInterval = 1;                         ///< Races from one level reward to the next; at least 1.
    std::vector<GoalSlotUnlockRewards> GoalSlotUnlocks;  ///< Ascending.
    BeanArray beans;
    ChestArray chests;
    DanceArray dances;
    CostumeArray costumes;
    BundleArray bundles;
    CollectionArray collections;
    CosmeticArray plainCosmetics;
    int maxRewardLevel = 0;
    int maxLevelsAheadToGetCostume = 2;  ///< Chests hold back the costumes of beans more races away than this.

    static void Describe(Fields<CostumeSettings>& fields);
    /// Lends icons: a bundle or collection without one shows that of its first item.
    void OnLoaded() override;

    std::vector<Cosmetic*> GetAllItems();
    std::vector<std::string> GetAllUniqueItemIDs();
    /// Throws when an id is used twice.
    std::map<std::string, Cosmetic*, std::less<>> BuildDatabase();
};

/// The records of one list, whatever their kind.
template <class Kind> std::vector<Cosmetic*> AsCosmetics(std::vector<Kind>& list) {
    std::vector<Cosmetic*> items;
    for (Kind& item : list) items.push_back(&item);
    return items;
}
