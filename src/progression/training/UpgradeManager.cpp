/*
 * Keeps each slot's training in memory and stores only the total of sublevels bought. Slot loads a
 * record on first use, and RefreshStats works out the stat levels and the next stat from the total
 * and the rotation in the settings. Purchase takes the coins, adds to the total, raises one stat
 * when a milestone is complete, and saves. The queries go through Slot or set up the settings
 * themselves, so no call to Init or LoadSlot has to come first.
 */
#include "progression/training/UpgradeManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryManager.h"
#include "race/effects/FXMaster.h"

namespace UpgradeManager {
namespace {

struct UpgradeSaveDataEntry {
    int level = 0;
};

struct UpgradeSaveData {
    UpgradeTypes nextUpgrade = UpgradeTypes::None;
    int upgradeLevel = 0;  ///< Sublevels bought.
    std::map<UpgradeTypes, UpgradeSaveDataEntry> upgrades;
};

AssetRef<UpgradeSettings> settings;
// Points into settings, which must stay loaded as long as this is used.
std::map<UpgradeTypes, const UpgradeData*> upgradeData;
std::map<std::string, UpgradeSaveData> upgradeSaveData;

const UpgradeSettings& Settings() {
    if (!Initted) Init();
    return *settings;
}

// Found once: racers ask for their multipliers many times a frame.
UpgradeSaveData& Slot(const std::string& slot) {
    if (const auto found = upgradeSaveData.find(slot); found != upgradeSaveData.end()) return found->second;
    LoadSlot(slot);
    return upgradeSaveData[slot];
}

}  // namespace

void Init() {
    settings = Resources::Load<UpgradeSettings>(UpgradeSettings::kPath);
    for (const UpgradeData& data : settings->upgradeData) upgradeData.emplace(data.type, &data);
    Initted = true;
}

bool Purchase(const std::string& slot, bool& levelledUp) {
    levelledUp = false;
    const int cost = GetSublevelCost(slot);
    if (InventoryManager::GetActualCurrency(CurrencyTypes::Coins) < cost) return false;
    InventoryManager::AddCurrency(CurrencyTypes::Coins, -cost);

    UpgradeSaveData& training = Slot(slot);
    // With 5 sublevels to a milestone and 4 bought, the total becomes 5 and meets (0 + 1) * 5. The
    // stat under way must rise before nextUpgrade moves on to the next in the rotation.
    levelledUp = ++training.upgradeLevel >= GetSublevelsInMilestone(GetMilestoneLevel(slot) + 1);
    if (levelledUp) {
        ++training.upgrades[training.nextUpgrade].level;
        training.nextUpgrade = GetNextStat(training.upgradeLevel);
    }
    SaveSlot(slot);
    return true;
}

bool Purchase(const std::string& slot) {
    bool levelledUp = false;
    return Purchase(slot, levelledUp);
}

// The cast drops the fraction: 12.9 on the curve costs 12 coins.
int GetSublevelCost(int sublevelsBought) { return static_cast<int>(Settings().costCurve.Evaluate(sublevelsBought)); }
int GetSublevelCost(const std::string& slot) { return GetSublevelCost(Slot(slot).upgradeLevel); }

// With 10 coins and costs of 3, 4 and 5, the coins left are 7, 3 and -2, so the count is 2. Each
// step counts as at least 1 coin, which ends the loop even where the curve gives 0.
int GetNumAffordableSublevels(int coins, int sublevelsBought) {
    int count = 0;
    while ((coins -= std::max(GetSublevelCost(SaturatingAdd(sublevelsBought, count)), 1)) >= 0) ++count;
    return count;
}

int GetNumAffordableSublevels(int coins, const std::string& slot) {
    return GetNumAffordableSublevels(coins, Slot(slot).upgradeLevel);
}

int GetTotalPurchasedSublevels(const std::string& slot) { return Slot(slot).upgradeLevel; }

int GetMilestoneLevel(const std::string& slot) {
    int milestones = 0;
    for (const auto& [type, stat] : Slot(slot).upgrades) milestones += stat.level;
    return milestones;
}

int GetSublevelsInMilestone(int milestones) { return milestones * Settings().sublevelsPerUpgrade; }
int GetSublevelsInMilestone(const std::string& slot) { return GetSublevelsInMilestone(Slot(slot).upgradeLevel); }
int GetMaxSublevelTotal() { return Settings().maxLevel; }
bool IsMaxLevel(const std::string& slot) { return Slot(slot).upgradeLevel >= GetMaxSublevelTotal(); }

// With 5 to a milestone and a rotation of 3, 17 bought is 3 milestones, and 3 % 3 leads back to
// the first stat. The rotation must not be empty, nor sublevelsPerUpgrade zero.
UpgradeTypes GetNextStat(int sublevelsBought) {
    const std::vector<UpgradeTypes>& rotation = Settings().rotation;
    return rotation[sublevelsBought / Settings().sublevelsPerUpgrade % rotation.size()];
}

UpgradeTypes GetNextStat(const std::string& slot) { return Slot(slot).nextUpgrade; }
int GetStatLevel(UpgradeTypes type, const std::string& slot) { return Slot(slot).upgrades[type].level; }

float GetStatMultiplier(UpgradeTypes type, int level) {
    const UpgradeData* data = GetStatData(type);
    // A stat without a record leaves whatever it multiplies unchanged.
    return data ? data->multiplierCurve.Evaluate(level) : 1;
}

float GetStatMultiplier(UpgradeTypes type, const std::string& slot) {
    return GetStatMultiplier(type, GetStatLevel(type, slot));
}

const UpgradeData* GetStatData(UpgradeTypes type) {
    if (!Initted) Init();
    const auto found = upgradeData.find(type);
    return found == upgradeData.end() ? nullptr : found->second;
}

LocIDs GetStatNameId(UpgradeTypes type) {
    const UpgradeData* data = GetStatData(type);
    return data ? data->nameId : LocIDs::Upgrade_Training;
}

std::string GetStatDescription(UpgradeTypes type) {
    const UpgradeData* data = GetStatData(type);
    return data ? data->description : "Improvement";
}

void SetSublevel(const std::string& slot, int total) {
    Slot(slot).upgradeLevel = std::max(total, 0);
    RefreshStats(slot);
    SaveSlot(slot);
}

void SetUpgradeLevel(const std::string& slot, UpgradeTypes type, int level) {
    Slot(slot).upgrades[type].level = level;
    SaveSlot(slot);
}

void LoadSlot(const std::string& slot) {
    // The subscript creates the record, so the Slot call in RefreshStats finds it and does not
    // load again without end.
    upgradeSaveData[slot].upgradeLevel = PrefsValueHandler::GetIntInRange(slot + PrefsUpgradeLevelSuffix, 0, 0);
    RefreshStats(slot);
}

void SaveSlot(const std::string& slot) {
    // Without this the subscript below would make an empty record and write 0 over the stored
    // total.
    if (!upgradeSaveData.contains(slot))
        throw std::logic_error("Trying to save an upgrade slot that hasn't been loaded.");
    PrefsValueHandler::SetInt(slot + PrefsUpgradeLevelSuffix, upgradeSaveData[slot].upgradeLevel);
}

void RefreshStats(const std::string& slot) {
    UpgradeSaveData& training = Slot(slot);
    const std::vector<UpgradeTypes>& rotation = Settings().rotation;
    // With 5 to a milestone, a rotation of 3 and 23 bought, 4 milestones are 1 lap and 1 beyond:
    // the first stat gets 2 and the others 1. Levels are added up, so a stat may come more than
    // once in the rotation.
    const auto [laps, beyond] = std::div(training.upgradeLevel / Settings().sublevelsPerUpgrade, int(rotation.size()));

    training.upgrades.clear();
    for (int turn = 0; turn < std::ssize(rotation); ++turn)
        training.upgrades[rotation[turn]].level += laps + (turn < beyond);
    training.nextUpgrade = GetNextStat(training.upgradeLevel);
}

void PlayUpgradeFX(UpgradeTypes type, Vec3 position) {
    if (const UpgradeData* data = GetStatData(type)) FXMaster::EmitFX(data->fxType, position);
}

void PlayUpgradeFX(UpgradeTypes type, SceneObject& parent) {
    if (const UpgradeData* data = GetStatData(type)) FXMaster::EmitFX(data->fxType, parent.Position(), {}, &parent);
}

}  // namespace UpgradeManager
