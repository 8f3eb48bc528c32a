#pragma once

#include "progression/catalogue/CostumeSettings.h"
#include "progression/catalogue/CurrencySettings.h"
#include "progression/goals/GoalTypes.h"
#include "progression/inventory/RewardResult.h"
#include "ui/currency/FlyoutTypes.h"

/// What the player owns and wears. Changes stay in memory until Save. Records last for the whole launch.
namespace InventoryManager {

inline AssetRef<CurrencySettings> currencySettings;
inline AssetRef<CostumeSettings> costumeData;
inline std::map<std::string, Cosmetic*, std::less<>> cosmeticDatabase;

void Init();
/// Stores everything, and flushes.
void Save();
/// Moves the coins from the key under which they were once stored. Runs before Init.
void UpdateTo_1_7();

// Currencies. Each has a saved balance, and a shown one that lags while coins fly to the counter.

enum class UpdateCurrencyMode { Both, SaveDataOnly, VisuallyOnly };

int GetActualCurrency(CurrencyTypes type);
int GetVisualCurrency(CurrencyTypes type);
/// The saved balance stops at 0. A rise grants the rungs of the currency's reward ladder that it reaches.
void AddCurrency(CurrencyTypes type, int amount, UpdateCurrencyMode mode = UpdateCurrencyMode::Both, bool save = false);
/// Asking for more than there is logs an error and takes what there is.
void SubtractCurrency(CurrencyTypes type, int amount, UpdateCurrencyMode mode = UpdateCurrencyMode::Both);
/// Adds to the saved balance now, and to the shown one as the pieces land.
void FlyoutCurrency(CurrencyTypes type, int amount, SpawnSpace spawnSpace, Vec3 start, FlyoutAnim anim,
                    std::optional<SpawnSpace> targetSpace, std::optional<Vec3> target, GoalTypes goalType);
/// Makes the shown balances the saved ones. Pieces that are still on their way add nothing when they land.
void FlushCurrency();
inline AssetRef<Sprite> GetCurrencySprite(CurrencyTypes type) { return currencySettings->GetCurrencyIcon(type); }

// Rises that the event summary has not shown yet.

struct CurrencyChangeData {
    int lastClaimedAmount = 0;                   ///< The balance before the first of them.
    std::vector<RewardResult> unclaimedRewards;  ///< The rungs granted since.
};
using CurrencyChanges = std::map<CurrencyTypes, CurrencyChangeData>;

CurrencyChanges GetAndClearCurrencyChanges();
int GetLastClaimedCurrencyAmount(CurrencyTypes type);
std::vector<RewardResult> GetUnclaimedCurrencyRewards(CurrencyTypes type);
void ClearUnclaimedCurrencyRewards(CurrencyTypes type);
/// True after any rise, whether or not it reached a rung.
bool HasUnclaimedCurrencyRewards();

// The catalogue.

/// Null for an unknown id. Throws for an item of another kind.
template <class Kind = Cosmetic> Kind* GetCosmeticData(std::string_view id) {
    const auto found = cosmeticDatabase.find(id);
    return found == cosmeticDatabase.end() ? nullptr : &dynamic_cast<Kind&>(*found->second);
}
/// Empty for a type that has no list.
std::vector<Cosmetic*> GetCosmeticsByType(CosmeticType type);
/// These two leave out an event's items, unless they are owned or the event is running.
std::vector<Costume*> GetCostumesForBean(std::string_view beanId);
std::vector<Dance*> GetAvailableDances();
Bean* GetFirstUnlockedBean();
Dance* GetFirstUnlockedDance();
Costume* GetFirstUnlockedCostume(std::string_view beanId);

/// -1 for an unknown id.
int GetIndexOfCostume(std::string_view id);
int GetBeanIndex(std::string_view id);
inline Costume& GetCostumeFromIndex(int index) { return costumeData->costumes.at(index); }
inline int numberOfBeans() { return costumeData->beans.size(); }
/// With its model loaded.
Bean& GetBean(int index);
/// Fills in the bean's `modelTemplate`: "Beans/CHAR_grindle" for "bean_grindle".
void LoadBean(std::string_view id);
void UnloadAllBeans();

// What is worn. Each bean keeps a costume of its own; "the costume" is that of the equipped bean.

std::string GetEquippedItemId(CosmeticType type);
template <class Kind = Cosmetic> Kind* GetEquippedCosmetic(CosmeticType type) {
    return GetCosmeticData<Kind>(GetEquippedItemId(type));
}
inline std::string GetCurrentCostumeId() { return GetEquippedItemId(CosmeticType::Costume); }
std::string GetCurrentDanceAnimTrigger();
void EquipCosmetic(CosmeticType type, const std::string& id);

// Shards and bundles.

/// Null, with nothing changed, for an unknown id and for a bean, dance or costume that is already owned.
Cosmetic* AddItem(std::string_view id, int amount = 1);
/// Takes shards, never ownership. False for an unknown id.
bool RemoveItem(std::string_view id, int amount = 1);
/// Uses up `amount` of the bundle and rolls it once, granting nothing. What is already owned comes as coins instead.
std::optional<RewardResult> GetItemContents(std::string_view bundleId, int amount = 1, bool openSubBundles = true);
/// Rolls and grants. Without `addVisually`, the shown balances are left for the reward cards to raise.
std::optional<RewardResult> OpenBundle(std::string_view bundleId, bool addVisually = false, int amount = 1,
                                       bool openSubBundles = true);
void GiveRewardToPlayer(const std::optional<RewardResult>& result, bool addVisually);
/// One of the two coin bundles, at random.
Bundle* GetCoinCompensationForDupItem();

// Beans for the bots.

/// One that is neither the player's nor in use, for as long as there are any.
Bean& GetRandomBean();
/// Leaves only the player's bean, and those that may not race with it, in use.
void ClearUsedRandomBeans();
void RemoveFromUsedBeans(const std::string& id);
bool UsedBeansContains(const std::string& id);

// For developers.

void GrantAllItems();
template <class Kind> void GrantAllItemsOfType() {
    for (const auto& [id, item] : cosmeticDatabase) {
        if (!dynamic_cast<Kind*>(item)) continue;
        item->isOwned = true;
        item->amountOwned = SaturatingAdd(item->amountOwned, item->shardsRequired);
    }
    Save();
}

// The parts of Init and Save, for the inventory's own source files.
void InitCurrency();
void InitItems();
void SaveCurrency();
/// Converts what older releases stored about items.
void UpdateSaveData();

}  // namespace InventoryManager
