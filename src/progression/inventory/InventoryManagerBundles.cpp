/*
 * Grants items and opens bundles. GetItemContents rolls a bundle by filtering its rows, drawing
 * some by weight and merging what each one yields, which may mean opening further bundles.
 * GiveRewardToPlayer then credits the result, and OpenBundle joins the two steps. A caller that
 * uses GetItemContents alone has used up the bundle and must grant the result itself.
 */
#include "core/Random.h"
#include "foundation/Helpers.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardManager.h"
#include "race/GameManager.h"

namespace InventoryManager {
namespace {

// Bundles, collections and other kinds never count as duplicates, so they can be received again
// and again.
bool IsDuplicate(const Cosmetic& item) {
    return item.isOwned &&
           HasAny(item.GetCosmeticType(), CosmeticType::Bean | CosmeticType::Dance | CosmeticType::Costume);
}

// With an unlock level of 20 and a margin of 5, the bean's costumes are held back until
// `raceNumber` reaches 15. Anything but a costume passes.
bool IsForADistantBean(const Cosmetic& item) {
    const auto* costume = dynamic_cast<const Costume*>(&item);
    return costume && GameManager::raceNumber <
                          RewardManager::GetBeanUnlockLevel(costume->beanId) - costumeData->maxLevelsAheadToGetCostume;
}

std::vector<DropChance> RowsInPlay(const Bundle& bundle) {
    std::vector<DropChance> rows = bundle.bundleContents;
    // Runs backwards so that erasing a row does not shift those still to be visited. A row with an
    // unknown id is logged but kept, and ContentsOf turns it into coins.
    for (int i = std::ssize(rows) - 1; i >= 0; --i) {
        const Cosmetic* item = GetCosmeticData(rows[i].item);
        if (!item)
            Log::Error("Item {} in Bundle [{}] with ID [{}] could not be found!", i + 1, bundle.id, rows[i].item);
        else if (IsForADistantBean(*item))
            rows.erase(rows.begin() + i);
    }
    // If the filter leaves too few rows for the bundle's draws, the whole list is used, distant
    // costumes included.
    return std::ssize(rows) < bundle.grantedItems ? bundle.bundleContents : rows;
}

/// Takes a row out of the list, each with a chance in proportion to its weight.
DropChance Draw(std::vector<DropChance>& rows) {
    // With weights 1 and 3 the total is 4. A roll of 2.5 leaves 1.5 after the first row and falls
    // below 0 at the second, which is drawn. The last row is taken if rounding leaves a remainder.
    // `rows` must not be empty.
    float total = 0;
    for (const DropChance& row : rows) total += row.chance;

    float roll = Random.Range(0.0f, total);
    auto drawn = rows.begin();
    while ((roll -= drawn->chance) > 0 && drawn + 1 != rows.end()) ++drawn;
    const DropChance row = *drawn;
    // Without this, one opening could draw the same row twice.
    rows.erase(drawn);
    return row;
}

std::optional<RewardResult> ContentsOf(const DropChance& row, bool openSubBundles) {
    const Cosmetic* item = GetCosmeticData(row.item);
    if (!item || IsDuplicate(*item)) {
        // An unknown or already owned item is replaced by the contents of a coin bundle. If that
        // is missing too, the draw yields nothing.
        const Bundle* coins = GetCoinCompensationForDupItem();
        return coins ? GetItemContents(coins->id) : std::nullopt;
    }
    if (item->IsBundle() && openSubBundles) return GetItemContents(row.item, row.amount);
    return RewardResult{.items = {{row.amount, row.item}}};
}

}  // namespace

// With 10 shards required and 8 held, adding 2 makes the item owned. A collection passes the same
// amount on to each member, and members that are duplicates are skipped.
Cosmetic* AddItem(std::string_view id, int amount) {
    Cosmetic* item = GetCosmeticData(id);
    if (!item || IsDuplicate(*item)) return nullptr;
    item->amountOwned = std::max(SaturatingAdd(item->amountOwned, amount), 0);
    if (const auto* collection = dynamic_cast<Collection*>(item))
        for (const std::string& memberId : collection->grantedItemIds) AddItem(memberId, amount);
    else if (item->amountOwned >= item->shardsRequired)
        item->isOwned = true;
    return item;
}

bool RemoveItem(std::string_view id, int amount) {
    Cosmetic* item = GetCosmeticData(id);
    if (item) item->amountOwned = std::max(item->amountOwned - amount, 0);
    return item;
}

Bundle* GetCoinCompensationForDupItem() {
    return GetCosmeticData<Bundle>(Random.Range(0, 2) == 1 ? "coin_01" : "coin_02");
}

std::optional<RewardResult> GetItemContents(std::string_view bundleId, int amount, bool openSubBundles) {
    const Bundle* bundle = GetCosmeticData<Bundle>(bundleId);
    if (!bundle) return std::nullopt;
    RemoveItem(bundleId, amount);

    // `amount` multiplies only the fixed currency. The rows below are drawn `grantedItems` times,
    // however many copies are used up.
    RewardResult result{bundle->openVisual, bundle,
                        CurrencyCollection::Create(bundle->bundledCurrency) * amount *
                            Helpers::GetTotalCoinMultiplier()};
    std::vector<DropChance> rows = RowsInPlay(*bundle);
    for (int draw = 0; draw < bundle->grantedItems && !rows.empty(); ++draw)
        if (const auto contents = ContentsOf(Draw(rows), openSubBundles)) result.MergeWith(*contents);
    return result;
}

std::optional<RewardResult> OpenBundle(std::string_view bundleId, bool addVisually, int amount, bool openSubBundles) {
    const Bundle* bundle = GetCosmeticData<Bundle>(bundleId);
    if (!bundle) return std::nullopt;
    // Asking for 3 copies with 2 in stock passes on 2. The stock is read here, before
    // GetItemContents reduces it.
    const auto result = GetItemContents(bundleId, std::min(amount, bundle->amountOwned), openSubBundles);
    GiveRewardToPlayer(result, addVisually);
    return result;
}

// An empty result grants nothing, so the outcome of a failed roll can be passed straight in.
void GiveRewardToPlayer(const std::optional<RewardResult>& result, bool addVisually) {
    if (!result) return;
    for (const auto [type, amount] : result->currency)
        AddCurrency(type, amount, addVisually ? UpdateCurrencyMode::Both : UpdateCurrencyMode::SaveDataOnly);
    for (const RewardItemEntry& entry : result->items) AddItem(entry.cosmetic, entry.numReceived);
}

}  // namespace InventoryManager
