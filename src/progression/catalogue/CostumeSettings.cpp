/*
 * Gathers the separate lists of the catalogue into one view, as a flat list or as a map by id, and
 * fills in missing icons on loading. OnLoaded builds the map first, so a repeated id stops it
 * before an icon is lent. The pointers handed out lead into the lists themselves, so adding to or
 * reordering a list makes them invalid.
 */
#include "progression/catalogue/CostumeSettings.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(CostumeSettings);

void GoalSlotUnlockRewards::Describe(Fields<GoalSlotUnlockRewards>& fields) { FIELDS(UnlockLevel, TotalGoalSlots); }

void CostumeSettings::Describe(Fields<CostumeSettings>& fields) {
    FIELDS(LevelRewardInterval, GoalSlotUnlocks, beans, chests, dances, costumes, bundles, collections, plainCosmetics,
           maxRewardLevel, maxLevelsAheadToGetCostume);
}

void CostumeSettings::OnLoaded() {
    const auto database = BuildDatabase();
    // Fills only an empty icon, so the first listed lender that has one wins, and unknown ids are
    // passed over.
    const auto borrowIcon = [&](Cosmetic& item, const std::string& lenderId) {
        if (!item.icon && database.contains(lenderId)) item.icon = database.at(lenderId)->icon;
    };
    // Collections come before bundles, so a bundle that holds a collection can take the icon just
    // lent to it.
    for (Collection& collection : collections)
        for (const std::string& memberId : collection.grantedItemIds) borrowIcon(collection, memberId);
    for (Bundle& bundle : bundles)
        for (const DropChance& row : bundle.bundleContents) borrowIcon(bundle, row.item);
    for (Bean& bean : beans)
        if (!bean.leaderboardIcon) bean.leaderboardIcon = bean.icon;
}

std::vector<Cosmetic*> CostumeSettings::GetAllItems() {
    std::vector<Cosmetic*> all;
    for (const auto& list : {AsCosmetics(beans), AsCosmetics(bundles), AsCosmetics(collections), AsCosmetics(chests),
                             AsCosmetics(costumes), AsCosmetics(dances), AsCosmetics(plainCosmetics)})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::vector<std::string> CostumeSettings::GetAllUniqueItemIDs() {
    std::vector<std::string> ids;
    for (const Cosmetic* item : GetAllItems()) ids.push_back(item->id);
    return ids;
}

std::map<std::string, Cosmetic*, std::less<>> CostumeSettings::BuildDatabase() {
    std::map<std::string, Cosmetic*, std::less<>> database;
    for (Cosmetic* item : GetAllItems())
        if (!database.emplace(item->id, item).second)
            throw DataError(fmt::format("{}: the id '{}' is used twice", resourcePath, item->id));
    return database;
}
