#pragma once

#include "engine/resources/Resources.h"
#include "progression/catalogue/CurrencyTypes.h"
#include "ui/localisation/LocIDs.h"

#include <map>

class Sprite;

/// "Currency Settings".
class CurrencySettings final : public Asset {
public:
    struct CurrencySettingData {
        CurrencyTypes type = CurrencyTypes::Coins;
        LocIDs locId = LocIDs::None;
        AssetRef<Sprite> icon;

        static void Describe(Fields<CurrencySettingData>& fields);
    };

    std::vector<int> placementCoins;  ///< Paid at a finish line, by placement, before the coin multiplier.
    std::vector<CurrencySettingData> currencySettings;

    static void Describe(Fields<CurrencySettings>& fields);

    /// Throws when a currency has two rows.
    void Init();
    AssetRef<Sprite> GetCurrencyIcon(CurrencyTypes type) const { return currencySettingsDict.at(type).icon; }
    LocIDs GetCurrencyLocID(CurrencyTypes type) const { return currencySettingsDict.at(type).locId; }

private:
    std::map<CurrencyTypes, CurrencySettingData> currencySettingsDict;
};
