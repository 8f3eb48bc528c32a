#pragma once

#include "engine/resources/Resources.h"
#include "progression/catalogue/CurrencyTypes.h"

/// An event's currency, and the ladder of rewards that its balance climbs.
class ThemedEventCurrency final : public Asset {
public:
    struct ValueRewardPair {
        int amount = 0;
        std::string reward;  ///< A bundle's id.

        static void Describe(Fields<ValueRewardPair>& fields);
    };

    CurrencyTypes currencyType = CurrencyTypes::Coins;
    std::vector<ValueRewardPair> rewards;  ///< Ascending.

    static void Describe(Fields<ThemedEventCurrency>& fields);
};
