#pragma once

#include "progression/catalogue/Cosmetic.h"

namespace InventoryManager {

struct RewardItemEntry {
    int numReceived = 0;
    std::string cosmetic;  ///< An id.
};

/// What came out of a bundle, or of any other reward.
struct RewardResult {
    BundleVisuals visual = BundleVisuals::None;
    const Cosmetic* outerItem = nullptr;
    CurrencyCollection currency;
    std::vector<RewardItemEntry> items;

    void MergeWith(const RewardResult& other) {
        currency = currency.MergeWith(other.currency);
        items.insert(items.end(), other.items.begin(), other.items.end());
    }
};

}  // namespace InventoryManager
