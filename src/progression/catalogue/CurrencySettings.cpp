/*
 * Init turns the list of rows into a map by currency. The icon and name getters read that map with
 * at(), which throws for a currency without a row, or before Init.
 */
#include "progression/catalogue/CurrencySettings.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(CurrencySettings);

void CurrencySettings::CurrencySettingData::Describe(Fields<CurrencySettingData>& fields) { FIELDS(type, locId, icon); }

void CurrencySettings::Describe(Fields<CurrencySettings>& fields) { FIELDS(placementCoins, currencySettings); }

void CurrencySettings::Init() {
    // Otherwise a second Init would take its own earlier rows for duplicates.
    currencySettingsDict.clear();
    for (const CurrencySettingData& row : currencySettings)
        if (!currencySettingsDict.emplace(row.type, row).second)
            throw DataError(fmt::format("{}: {} is listed twice", resourcePath, EnumName(row.type)));
}
