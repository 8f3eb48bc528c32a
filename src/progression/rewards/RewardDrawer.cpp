/*
 * Keeps one reward and turns it into placed template entries. Both SetReward overloads store the
 * reward and call Redraw, which clears the old entries and draws what `drawType` asks for.
 * Activation runs Redraw again from the stored reward, so a previewed bundle keeps its roll.
 */
#include "progression/rewards/RewardDrawer.h"

#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardElementData.h"

REGISTER_TYPE(RewardDrawer);

void RewardDrawer::Roots::Describe(Fields<Roots>& fields) { FIELDS(coinsRoot, itemsRoot); }

void RewardDrawer::Describe(Fields<RewardDrawer>& fields) { FIELDS(drawType, roots, currencyTemplate, itemTemplate); }

void RewardDrawer::SetReward(std::optional<InventoryManager::RewardResult> result) {
    reward = std::move(result);
    Redraw();
}

void RewardDrawer::SetReward(std::string_view bundleId) { SetReward(InventoryManager::GetItemContents(bundleId)); }

void RewardDrawer::Redraw() {
    // The list is emptied before anything is destroyed, and an entry that is already gone is
    // skipped.
    for (const Ref<SceneObject>& entry : std::exchange(activeRewards, {}))
        if (entry) entry->DestroyNow();
    if (!reward) return;

    // BundleIfNoCurrency looks at whether the list is empty, not at the amounts: one currency with
    // 0 coins still counts, and then DrawCurrencies draws nothing.
    if (drawType == DrawType::Bundle || (drawType == DrawType::BundleIfNoCurrency && reward->currency.empty()))
        return DrawItem(reward->outerItem, 1);

    DrawCurrencies();
    if (drawType != DrawType::Internals) return;
    for (const InventoryManager::RewardItemEntry& entry : reward->items)
        DrawItem(InventoryManager::GetCosmeticData(entry.cosmetic), entry.numReceived);
}

void RewardDrawer::DrawCurrencies() {
    for (const auto [type, amount] : reward->currency) {
        if (amount <= 0) continue;
        RewardElementData& entry = AddEntry(*currencyTemplate, *roots.coinsRoot);
        entry.SetImageIcon(InventoryManager::GetCurrencySprite(type));
        entry.SetTitleTextDirectly(std::to_string(amount));
    }
}

void RewardDrawer::DrawItem(const Cosmetic* item, int count) {
    // Covers a reward without an outer item as well as an id that the inventory doesn't know.
    if (!item) return;
    RewardElementData& entry = AddEntry(*itemTemplate, *roots.itemsRoot);
    entry.SetImageIcon(item->icon);
    entry.SetTitleText(item->locName);
    entry.SetSubstringTextDirectly(std::to_string(count));
}

RewardElementData& RewardDrawer::AddEntry(const Template& entryTemplate, SceneObject& root) {
    // The entry is recorded as it is placed, so that the next Redraw can remove it.
    return activeRewards.emplace_back(entryTemplate.Place(&root))->Get<RewardElementData>();
}
