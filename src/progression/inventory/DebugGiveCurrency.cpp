/*
 * Gives the engine a coin amount and a method that adds it to the player's balance.
 */
#include "progression/inventory/DebugGiveCurrency.h"

#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"

REGISTER_TYPE(DebugGiveCurrency);

void DebugGiveCurrency::Describe(Fields<DebugGiveCurrency>& fields) {
    FIELDS(amountOfCurrency);
    METHODS(GiveCurrency);
}

// AddCurrency's default mode raises both the saved and the shown balance.
void DebugGiveCurrency::GiveCurrency() const { InventoryManager::AddCurrency(CurrencyTypes::Coins, amountOfCurrency); }
