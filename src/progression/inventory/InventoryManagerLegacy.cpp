#include "core/Log.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryKeys.h"
#include "progression/inventory/InventoryManager.h"

namespace InventoryManager {
namespace {

/// The count stored under an old key, which is deleted.
std::optional<int> TakeLegacyCount(const std::string& key, int max = INT_MAX) {
    if (!PrefsValueHandler::HasKey(key)) return std::nullopt;
    const int count = PrefsValueHandler::GetIntInRange(key, 0, 0, max);
    PrefsValueHandler::DeleteKey(key);
    return count;
}

/// What was worn used to be stored as a position in the catalogue of the day.
void ConvertEquipped(CosmeticType type, const std::vector<Cosmetic*>& oldList, const std::string& newKey) {
    if (const auto index = TakeLegacyCount(Consts::prefEquippedCosmeticOld + EnumName(type), std::ssize(oldList) - 1))
        PrefsValueHandler::SetString(newKey, oldList.at(*index)->id);
}

void ConvertShards(const Cosmetic& oldItem) {
    const auto shards = TakeLegacyCount(Consts::prefOwnedCosmeticOld + oldItem.id);
    if (!shards) return;
    PrefsValueHandler::SetInt(InventoryKeys::Owned(oldItem.id), *shards >= oldItem.shardsRequired);
    PrefsValueHandler::SetInt(InventoryKeys::Amount(oldItem.id), *shards);
}

}  // namespace

void UpdateSaveData() {
    const AssetRef<CostumeSettings> old = Resources::Load<CostumeSettings>("CostumeSettings_OLD");
    const std::string beanKey = InventoryKeys::Equipped(CosmeticType::Bean);
    ConvertEquipped(CosmeticType::Bean, AsCosmetics(old->beans), beanKey);
    ConvertEquipped(CosmeticType::Dance, AsCosmetics(old->dances), InventoryKeys::Equipped(CosmeticType::Dance));
    // Read only with a costume to convert: the first read of a key fixes its default for the launch.
    if (PrefsValueHandler::HasKey(Consts::prefEquippedCosmeticOld + EnumName(CosmeticType::Costume))) {
        const std::string beanId = PrefsValueHandler::GetString(beanKey, costumeData->beans.at(0).id);
        ConvertEquipped(CosmeticType::Costume, AsCosmetics(old->costumes), InventoryKeys::CostumeOn(beanId));
    }

    for (const Cosmetic* oldItem : old->GetAllItems())
        if (GetCosmeticData(oldItem->id)) ConvertShards(*oldItem);
}

void UpdateTo_1_7() {
    if (const auto coins = TakeLegacyCount(Consts::prefCoinsOLD))
        PrefsValueHandler::SetInt(InventoryKeys::Balance(CurrencyTypes::Coins), *coins);
}

}  // namespace InventoryManager
