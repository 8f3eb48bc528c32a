#pragma once

#include "core/Curve.h"
#include "engine/resources/Resources.h"
#include "progression/training/UpgradeTypes.h"
#include "race/effects/FXTypes.h"
#include "ui/localisation/LocIDs.h"

class Sprite;

struct UpgradeData {
    UpgradeTypes type = UpgradeTypes::None;
    Curve multiplierCurve;  ///< By the stat's level.
    FXTypes fxType = FXTypes::None;
    AssetRef<Sprite> icon;
    std::string name;
    LocIDs nameId = LocIDs::None;
    std::string description;

    static void Describe(Fields<UpgradeData>& fields);
};

class UpgradeSettings final : public Asset {
public:
    static constexpr std::string_view kPath = "UpgradeSettings";

    Curve costCurve;                     ///< Coins for the next sublevel, by the number bought; at least 1.
    std::vector<UpgradeTypes> rotation;  ///< The order in which milestones raise the stats.
    int sublevelsPerUpgrade = 5;         ///< In one milestone.
    int maxLevel = 0;                    ///< In sublevels.
    std::vector<UpgradeData> upgradeData;

    static void Describe(Fields<UpgradeSettings>& fields);

    /// Copies the first thousand costs to the clipboard, for a spreadsheet.
    static void DumpLevelAttributes();
};
