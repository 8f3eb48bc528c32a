#pragma once

#include "core/Math.h"
#include "progression/training/UpgradeSettings.h"

class SceneObject;

/// Training. Coins buy sublevels; every few of them make a milestone, which raises the next stat in turn.
/// A slot names whose training it is: "Player", or "Bot" and a number. It is loaded on first use.
namespace UpgradeManager {

inline constexpr char PrefsUpgradeLevelSuffix[] = "_Level";

inline bool Initted = false;

/// Any earlier use, as by the first bots, does this by itself.
void Init();

/// Buys one sublevel, if the coins are there. Does not check the maximum.
bool Purchase(const std::string& slot, bool& levelledUp);
bool Purchase(const std::string& slot);

int GetSublevelCost(int sublevelsBought);
int GetSublevelCost(const std::string& slot);
/// How many could be bought one after another, the maximum aside.
int GetNumAffordableSublevels(int coins, int sublevelsBought);
int GetNumAffordableSublevels(int coins, const std::string& slot);

int GetTotalPurchasedSublevels(const std::string& slot);
/// Milestones completed.
int GetMilestoneLevel(const std::string& slot);
/// The sublevels that so many milestones take.
int GetSublevelsInMilestone(int milestones);
int GetSublevelsInMilestone(const std::string& slot);
int GetMaxSublevelTotal();
bool IsMaxLevel(const std::string& slot);

/// The stat that the milestone under way will raise.
UpgradeTypes GetNextStat(int sublevelsBought);
UpgradeTypes GetNextStat(const std::string& slot);
int GetStatLevel(UpgradeTypes type, const std::string& slot);
float GetStatMultiplier(UpgradeTypes type, int level);
float GetStatMultiplier(UpgradeTypes type, const std::string& slot);
/// Null for a type without a record.
const UpgradeData* GetStatData(UpgradeTypes type);
LocIDs GetStatNameId(UpgradeTypes type);
std::string GetStatDescription(UpgradeTypes type);

void SetSublevel(const std::string& slot, int total);
/// Lasts only until the stats are next worked out from the total, which alone is stored.
void SetUpgradeLevel(const std::string& slot, UpgradeTypes type, int level);

void LoadSlot(const std::string& slot);
/// Throws for a slot that has not been loaded.
void SaveSlot(const std::string& slot);
/// Works the stat levels out from the total.
void RefreshStats(const std::string& slot);

void PlayUpgradeFX(UpgradeTypes type, Vec3 position);
void PlayUpgradeFX(UpgradeTypes type, SceneObject& parent);

}  // namespace UpgradeManager
