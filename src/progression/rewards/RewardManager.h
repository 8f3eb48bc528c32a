#pragma once

#include "progression/catalogue/CostumeSettings.h"
#include "progression/inventory/RewardResult.h"

/// The prizes for winning races. Level reward n belongs to race number n times the catalogue's interval.
namespace RewardManager {

inline AssetRef<CostumeSettings> costumeSettings;

void Init();

/// Grants the rewards after race number `from` up to and including `to`, and unlocks the goal slots that are due.
std::vector<InventoryManager::RewardResult> GiveRaceRewards(int from, int to);
/// How many there are after `from` up to and including `to`.
int GetNumRewards(double from, double to, std::vector<std::string>& rewardIds);
int GetNumRewards(double from, double to);
/// `rewardId` is the id that was looked for; empty for a race number between rewards.
bool DoesRewardExist(int raceNumber, std::string& rewardId);
/// The race number whose reward is this bean, or -1.
int GetBeanUnlockLevel(std::string_view beanId);

std::string BuildRewardId(int level);
int GetMaxRewardLevel();
/// With the level clamped to 0..GetMaxRewardLevel.
std::string GetRewardID(int level);
inline std::string GetNextLevelRewardID(int level) { return GetRewardID(level + 1); }
inline std::string GetPrevLevelRewardID(int level) { return GetRewardID(level - 1); }

}  // namespace RewardManager
