/*
 * Writes the visual coin balance into a text; active counters share one list, so a single static
 * call refreshes them all.
 */
#include "ui/currency/CoinText.h"

#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"

REGISTER_TYPE(CoinText);

void CoinText::Describe(Fields<CoinText>& fields) { FIELDS(text); }

void CoinText::UpdateAllCoinText() {
    for (const Ref<CoinText>& counter : instances) counter->Refresh();
}

void CoinText::OnActivated() {
    instances.push_back(this);
    // Updates made while it was inactive passed it by, so it catches up here.
    Refresh();
}

void CoinText::OnDeactivated() { std::erase(instances, Ref(*this)); }

void CoinText::Refresh() const {
    text->text = std::to_string(InventoryManager::GetVisualCurrency(CurrencyTypes::Coins));
}
