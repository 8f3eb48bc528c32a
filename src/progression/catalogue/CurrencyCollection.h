#pragma once

#include "progression/catalogue/CurrencyTypes.h"

#include <map>
#include <vector>

template <class T> class Fields;

struct CurrencyValuePair {
    CurrencyTypes type = CurrencyTypes::Coins;
    int amount = 0;

    static void Describe(Fields<CurrencyValuePair>& fields);
};

/// An amount of each currency. One that is missing counts as 0.
class CurrencyCollection : public std::map<CurrencyTypes, int> {
public:
    /// Repeated types add up.
    static CurrencyCollection Create(const std::vector<CurrencyValuePair>& pairs);

    void AddCurrency(CurrencyTypes type, int amount);
    void RemoveCurrency(CurrencyTypes type, int amount) { AddCurrency(type, -amount); }
    int GetCurrency(CurrencyTypes type) const { return contains(type) ? at(type) : 0; }
    [[nodiscard]] CurrencyCollection MergeWith(const CurrencyCollection& other) const;

    /// Names all three currencies, and does not scale them: every bundle is balanced on paying what it says, once.
    CurrencyCollection operator*(float) const;
};

/// A sum that stops at the ends of an int's range.
int SaturatingAdd(int a, int b);
