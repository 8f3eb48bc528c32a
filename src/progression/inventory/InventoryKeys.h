/*
 * Builds the preference keys for balances, item amounts, ownership and worn items, each from a
 * prefix and a name or id.
 */
#pragma once

#include "foundation/Consts.h"
#include "progression/catalogue/Cosmetic.h"

/// Where the inventory is stored.
namespace InventoryKeys {

// The enumerator's name is part of the key, so renaming one would cut it off from balances already
// stored.
inline std::string Balance(CurrencyTypes type) { return Consts::prefCurrency + EnumName(type); }
inline std::string Amount(const std::string& id) { return Consts::prefAmountCosmetic + id; }
inline std::string Owned(const std::string& id) { return Consts::prefOwnedCosmetic + id; }
inline std::string Equipped(CosmeticType type) { return Consts::prefEquippedCosmetic + EnumName(type); }
inline std::string CostumeOn(const std::string& beanId) { return Equipped(CosmeticType::Costume) + beanId; }

}  // namespace InventoryKeys
