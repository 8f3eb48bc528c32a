/*
 * Names the fields of each kind of catalogue record; a derived kind first inherits its base's, so
 * a Chest carries those of Bundle and, through it, of Cosmetic. The player's amountOwned and
 * isOwned are left out of the lists. Collection holds only ids and looks its members up through
 * InventoryManager on each call.
 */
#include "progression/catalogue/Cosmetic.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"

void Cosmetic::Describe(Fields<Cosmetic>& fields) {
    FIELDS(id, locName, icon, leaderboardIcon, price, shardsRequired, unlockType);
}

void Bean::Describe(Fields<Bean>& fields) {
    fields.Inherit<Cosmetic>();
    FIELDS(colour, otherBeansNotToSpawn, speed, power, recovery);
}

void Costume::Describe(Fields<Costume>& fields) {
    fields.Inherit<Cosmetic>();
    FIELDS(beanId);
}

void Dance::Describe(Fields<Dance>& fields) {
    fields.Inherit<Cosmetic>();
    FIELDS(animTrigger);
}

void DropChance::Describe(Fields<DropChance>& fields) { FIELDS(item, chance, amount); }

void Bundle::Describe(Fields<Bundle>& fields) {
    fields.Inherit<Cosmetic>();
    FIELDS(openVisual, bundledCurrency, bundleContents, grantedItems);
}

bool Bundle::IsOrContainsItem(std::string_view itemId) const {
    return itemId == id || std::ranges::find(bundleContents, itemId, &DropChance::item) != bundleContents.end();
}

void Chest::Describe(Fields<Chest>& fields) {
    fields.Inherit<Bundle>();
    FIELDS(skipReq, coinReq, countdownId, adResetCountdownId);
}

void Collection::Describe(Fields<Collection>& fields) {
    fields.Inherit<Cosmetic>();
    FIELDS(grantedItemIds);
}

bool Collection::IsOwned() const {
    return std::ranges::all_of(grantedItemIds, [](const std::string& memberId) {
        const Cosmetic* member = InventoryManager::GetCosmeticData(memberId);
        // An id without a record does not hold the set back, and a set with no ids counts as
        // owned.
        return !member || member->isOwned;
    });
}

int Collection::Average(int Cosmetic::* count) const {
    int64_t sum = 0;
    for (const std::string& memberId : grantedItemIds)
        if (const Cosmetic* member = InventoryManager::GetCosmeticData(memberId)) sum += member->*count;
    // Whole-number division drops the fraction: counts of 3 and 4 give 7 / 2 = 3. The test for an
    // empty list keeps it from dividing by 0.
    return grantedItemIds.empty() ? 0 : sum / std::ssize(grantedItemIds);
}
