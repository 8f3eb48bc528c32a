/*
 * Names the fields of the training settings for the resource system, and can put a table of
 * sublevel costs on the clipboard.
 */
#include "progression/training/UpgradeSettings.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"
#include "platform/Device.h"

REGISTER_TYPE(UpgradeSettings);

void UpgradeData::Describe(Fields<UpgradeData>& fields) {
    FIELDS(type, multiplierCurve, fxType, icon, name, nameId, description);
}

void UpgradeSettings::Describe(Fields<UpgradeSettings>& fields) {
    FIELDS(costCurve, rotation, sublevelsPerUpgrade, maxLevel, upgradeData);
}

void UpgradeSettings::DumpLevelAttributes() {
    const AssetRef<UpgradeSettings> settings = Resources::Load<UpgradeSettings>(kPath);
    std::string table;
    // Cut to whole coins as in UpgradeManager::GetSublevelCost, so the 1000 rows, for 0 to 999
    // bought, match the prices charged.
    for (int bought = 0; bought < 1000; ++bought)
        table += fmt::format("{}\t{}\n", bought, static_cast<int>(settings->costCurve.Evaluate(bought)));
    Device::Current().SetClipboard(table);
}
