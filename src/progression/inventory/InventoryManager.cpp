/*
 * Loads the player's items from the preferences into the catalogue's own records, keeps track of
 * what is worn, and writes both back. Init must run before anything is asked for, since it fills
 * the database and the equipped maps that the other functions read. Changes touch only memory
 * until Save.
 */
#include "progression/inventory/InventoryManager.h"

#include "core/Log.h"
#include "foundation/Consts.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryKeys.h"

namespace InventoryManager {
namespace {

struct EquippedItems {
    std::map<CosmeticType, std::string> items;   ///< The bean and the dance.
    std::map<std::string, std::string> costume;  ///< By bean.
};

EquippedItems equippedItems;

void LoadOwnership(Cosmetic& item) {
    item.amountOwned = PrefsValueHandler::GetIntInRange(InventoryKeys::Amount(item.id), 0, 0);
    item.isOwned = PrefsValueHandler::GetIntInRange(InventoryKeys::Owned(item.id), 0, 0, 1) == 1;
    // Such an item is owned whatever was stored, and an amount of 0 becomes its full shard count.
    if (item.unlockType != UnlockTypes::AlwaysOwned) return;
    item.isOwned = true;
    if (item.amountOwned == 0) item.amountOwned = item.shardsRequired;
}

// Returns an id that exists and has the same type as `firstOwned`, which is also the default when
// nothing is stored. With nothing owned there is no fallback, so it throws.
std::string LoadEquipped(const std::string& key, const Cosmetic* firstOwned) {
    if (!firstOwned) throw std::runtime_error(fmt::format("The catalogue has nothing to wear as \"{}\"", key));
    const std::string id = PrefsValueHandler::GetString(key, firstOwned->id);
    const Cosmetic* item = GetCosmeticData(id);
    if (item && item->GetCosmeticType() == firstOwned->GetCosmeticType()) return id;
    Log::Warning("The stored value of \"{}\" names no such item; using {}", key, firstOwned->id);
    return firstOwned->id;
}

void SaveItems() {
    for (const auto& [id, item] : cosmeticDatabase) {
        PrefsValueHandler::SetInt(InventoryKeys::Amount(id), item->amountOwned);
        PrefsValueHandler::SetInt(InventoryKeys::Owned(id), item->isOwned);
    }
    for (const auto& [type, id] : equippedItems.items) PrefsValueHandler::SetString(InventoryKeys::Equipped(type), id);
    for (const auto& [beanId, id] : equippedItems.costume)
        PrefsValueHandler::SetString(InventoryKeys::CostumeOn(beanId), id);
}

}  // namespace

void Init() {
    InitCurrency();
    InitItems();
}

// The order matters: old records are converted before ownership is read, and ownership must be
// known before the first unlocked bean, dance and costumes can serve as fallbacks.
void InitItems() {
    costumeData = Resources::Load<CostumeSettings>(CostumeSettings::kPath);
    cosmeticDatabase = costumeData->BuildDatabase();
    UpdateSaveData();
    for (const auto& [id, item] : cosmeticDatabase) LoadOwnership(*item);
    UnloadAllBeans();

    using enum CosmeticType;
    equippedItems.items[Bean] = LoadEquipped(InventoryKeys::Equipped(Bean), GetFirstUnlockedBean());
    equippedItems.items[Dance] = LoadEquipped(InventoryKeys::Equipped(Dance), GetFirstUnlockedDance());
    // Every bean gets an entry, owned or not, so that the costume lookup in GetEquippedItemId
    // succeeds whichever catalogue bean is equipped.
    for (const auto& bean : costumeData->beans)
        equippedItems.costume[bean.id] =
            LoadEquipped(InventoryKeys::CostumeOn(bean.id), GetFirstUnlockedCostume(bean.id));
}

void Save() {
    SaveCurrency();
    SaveItems();
    PrefsValueHandler::SaveAllDirtyPrefs();
}

// A costume takes two steps, first the equipped bean and then that bean's costume. A type with no
// entry makes `at` throw.
std::string GetEquippedItemId(CosmeticType type) {
    if (type == CosmeticType::Costume) return equippedItems.costume.at(GetEquippedItemId(CosmeticType::Bean));
    return equippedItems.items.at(type);
}

std::string GetCurrentDanceAnimTrigger() { return GetEquippedCosmetic<Dance>(CosmeticType::Dance)->animTrigger; }

// Checks neither ownership nor that the id exists, so callers must pass a valid one. Equipping
// another bean also changes the current costume, as each bean keeps its own.
void EquipCosmetic(CosmeticType type, const std::string& id) {
    if (type == CosmeticType::Costume)
        equippedItems.costume[GetEquippedItemId(CosmeticType::Bean)] = id;
    else
        equippedItems.items[type] = id;
}

// Sets ownership only and leaves the shard counts as they are, unlike GrantAllItemsOfType.
void GrantAllItems() {
    for (const auto& [id, item] : cosmeticDatabase) item->isOwned = true;
    Save();
}

}  // namespace InventoryManager
