/*
 * Keeps amounts by currency, with each addition going through AddCurrency and so through
 * SaturatingAdd, which stops at the limits instead of wrapping round.
 */
#include "progression/catalogue/CurrencyCollection.h"

#include "engine/resources/Fields.h"

#include <climits>

void CurrencyValuePair::Describe(Fields<CurrencyValuePair>& fields) { FIELDS(type, amount); }

CurrencyCollection CurrencyCollection::Create(const std::vector<CurrencyValuePair>& pairs) {
    CurrencyCollection collection;
    for (const auto [type, amount] : pairs) collection.AddCurrency(type, amount);
    return collection;
}

void CurrencyCollection::AddCurrency(CurrencyTypes type, int amount) {
    // A currency not yet held is entered here at 0.
    int& held = (*this)[type];
    held = SaturatingAdd(held, amount);
}

CurrencyCollection CurrencyCollection::MergeWith(const CurrencyCollection& other) const {
    CurrencyCollection sum = *this;
    for (const auto [type, amount] : other) sum.AddCurrency(type, amount);
    return sum;
}

CurrencyCollection CurrencyCollection::operator*(float) const {
    CurrencyCollection all;
    for (const CurrencyTypes type : kCurrencies) all[type] = GetCurrency(type);
    return all;
}

// Adding in 64 bits keeps the sum itself from overflowing: 2147483647 + 1 is cut back to
// 2147483647.
int SaturatingAdd(int a, int b) { return std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX); }
