/*
 * Turns race numbers into rewards: every Interval() races make one level, and the level names the
 * reward's id. GiveRaceRewards collects the ids for the races just passed, updates the goal slots,
 * then grants each reward. Init must run first, as the other functions read `costumeSettings`.
 */
#include "progression/rewards/RewardManager.h"

#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"

namespace RewardManager {
namespace {

using InventoryManager::RewardResult;

// At least 1, because it is used as a divisor.
int Interval() { return std::max(costumeSettings->LevelRewardInterval, 1); }

void UnlockGoalSlots(int raceNumber) {
    int slots = 1;
    for (const GoalSlotUnlockRewards& row : costumeSettings->GoalSlotUnlocks) {
        // Relies on rows sorted by rising UnlockLevel. With rows 5 to 2 slots and 10 to 3 slots,
        // race 7 stops at the second row and gives 2.
        if (row.UnlockLevel > raceNumber) break;
        slots = row.TotalGoalSlots;
    }
    if (slots == GoalManager::NumUnlockedSlots()) return;
    PrefsValueHandler::SetInt(Consts::prefGoalSlotsUnlocked, slots);
    ManagersMaster::Save();
    GoalManager::RefreshGoals();
}

RewardResult Grant(const std::string& rewardId) {
    const Cosmetic* item = InventoryManager::AddItem(rewardId);
    if (!item) item = InventoryManager::GetCoinCompensationForDupItem();
    if (item->IsBundle()) return *InventoryManager::OpenBundle(item->id);
    // An item that is no bundle is wrapped as a result holding one of itself, so callers handle
    // both alike.
    return {.outerItem = item, .items = {{1, item->id}}};
}

}  // namespace

void Init() { costumeSettings = Resources::Load<CostumeSettings>(CostumeSettings::kPath); }

std::vector<RewardResult> GiveRaceRewards(int from, int to) {
    std::vector<std::string> rewardIds;
    GetNumRewards(from, to, rewardIds);
    UnlockGoalSlots(to);

    std::vector<RewardResult> results;
    for (const std::string& id : rewardIds) results.push_back(Grant(id));
    return results;
}

int GetNumRewards(double from, double to, std::vector<std::string>& rewardIds) {
    rewardIds.clear();
    // Starts after `from` and includes `to`: with an interval of 5, going from 4 to 10 checks
    // races 5 to 10 and can find levels 1 and 2. Equal bounds give nothing.
    for (int64_t race = static_cast<int64_t>(from) + 1; race <= to; ++race)
        if (std::string id; DoesRewardExist(race, id)) rewardIds.push_back(id);
    return rewardIds.size();
}

int GetNumRewards(double from, double to) {
    std::vector<std::string> rewardIds;
    return GetNumRewards(from, to, rewardIds);
}

bool DoesRewardExist(int raceNumber, std::string& rewardId) {
    rewardId = raceNumber % Interval() == 0 ? BuildRewardId(raceNumber / Interval()) : "";
    return InventoryManager::GetCosmeticData(rewardId);
}

int GetBeanUnlockLevel(std::string_view beanId) {
    for (int level = 1; level <= GetMaxRewardLevel(); ++level) {
        const auto* reward = dynamic_cast<const Bundle*>(InventoryManager::GetCosmeticData(BuildRewardId(level)));
        // Converts the level back to a race number, so level 3 at an interval of 5 gives 15. The
        // lowest matching level wins, and levels that are missing or no bundle are passed over.
        if (reward && reward->IsOrContainsItem(beanId)) return level * Interval();
    }
    return -1;
}

std::string BuildRewardId(int level) { return fmt::format("Reward_Level{}", level); }
int GetMaxRewardLevel() { return costumeSettings->maxRewardLevel; }
// With a maximum of 40, level 55 gives the id of level 40. BuildRewardId itself sets no limit.
std::string GetRewardID(int level) { return BuildRewardId(std::clamp(level, 0, GetMaxRewardLevel())); }

}  // namespace RewardManager
