/*
 * Keeps two balances for each currency: the actual one, which is saved, and the visual one, which
 * may trail it while a flyout is under way. Gains and losses both go through AddCurrency; a rise
 * in the actual balance also grants the event rewards it reaches and records them in
 * currencyChanges until they are collected. InitCurrency must run first, since AddCurrency throws
 * for a currency with no entry.
 */
#include "core/Log.h"
#include "events/ThemedEventManager.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryKeys.h"
#include "progression/inventory/InventoryManager.h"
#include "ui/currency/CoinText.h"
#include "ui/currency/FlyoutManager.h"

namespace InventoryManager {
namespace {

struct InventoryCurrencyData {
    int actualCurrency = 0;
    int visualCurrency = 0;
};

std::map<CurrencyTypes, InventoryCurrencyData> currencyValues;
CurrencyChanges currencyChanges;

void GiveCurrencyRewards(CurrencyTypes type, int from, int to) {
    if (to <= from) return;
    // An existing entry is kept, so after several gains it still holds the balance from before the
    // first.
    currencyChanges.try_emplace(type, CurrencyChangeData{from});
    // Climbs rung by rung, so one large gain pays for each rung it reaches. With rungs at 50 and
    // 100, going from 40 to 100 grants both. The lookup has to return a rung above the amount
    // given, or the loop would not end.
    for (const ThemedEventManager::ValueRewardPair* rung = ThemedEventManager::GetNextEventReward(type, from);
         rung && rung->amount <= to; rung = ThemedEventManager::GetNextEventReward(type, rung->amount)) {
        AddItem(rung->reward);
        if (const auto result = OpenBundle(rung->reward)) currencyChanges[type].unclaimedRewards.push_back(*result);
    }
}

}  // namespace

void InitCurrency() {
    for (const CurrencyTypes type : kCurrencies) {
        const int balance = PrefsValueHandler::GetIntInRange(InventoryKeys::Balance(type), 0, 0);
        currencyValues[type] = {balance, balance};
    }
    currencySettings = Resources::Load<CurrencySettings>("Currency Settings");
    currencySettings->Init();
    CoinText::UpdateAllCoinText();
}

void SaveCurrency() {
    for (const auto& [type, balance] : currencyValues)
        PrefsValueHandler::SetInt(InventoryKeys::Balance(type), balance.actualCurrency);
}

int GetActualCurrency(CurrencyTypes type) {
    // Checked first because operator[] would insert a zero entry, which SaveCurrency would then
    // write out.
    return currencyValues.contains(type) ? currencyValues[type].actualCurrency : 0;
}

int GetVisualCurrency(CurrencyTypes type) {
    return currencyValues.contains(type) ? currencyValues[type].visualCurrency : 0;
}

void AddCurrency(CurrencyTypes type, int amount, UpdateCurrencyMode mode, bool save) {
    if (amount == 0) return;
    InventoryCurrencyData& balance = currencyValues.at(type);
    if (mode != UpdateCurrencyMode::SaveDataOnly) {
        balance.visualCurrency = SaturatingAdd(balance.visualCurrency, amount);
        CoinText::UpdateAllCoinText();
    }
    if (mode == UpdateCurrencyMode::VisuallyOnly) return;

    const int before = balance.actualCurrency;
    // A loss stops at 0: adding -50 to 30 leaves 0. GiveCurrencyRewards ignores a fall.
    balance.actualCurrency = std::max(SaturatingAdd(before, amount), 0);
    GiveCurrencyRewards(type, before, balance.actualCurrency);
    if (save) Save();
}

void SubtractCurrency(CurrencyTypes type, int amount, UpdateCurrencyMode mode) {
    const int balance = GetActualCurrency(type);
    // Too large a request is logged but still takes what there is: 50 from a balance of 30 takes
    // 30.
    if (balance < amount) Log::Error("Trying to subtract more coins than we have!");
    AddCurrency(type, -std::min(amount, balance), mode);
}

void FlyoutCurrency(CurrencyTypes type, int amount, SpawnSpace spawnSpace, Vec3 start, FlyoutAnim anim,
                    std::optional<SpawnSpace> targetSpace, std::optional<Vec3> target, GoalTypes goalType) {
    // The amount is credited before the flyout starts, so the actual balance does not depend on
    // the animation finishing.
    AddCurrency(type, amount, UpdateCurrencyMode::SaveDataOnly);
    FlyoutManager::instance->Spawn(type, start, spawnSpace, amount, anim, targetSpace, target, goalType);
}

void FlushCurrency() {
    // Flyouts give up their pending amounts before the visual balances catch up, so that the same
    // coins are not counted twice on screen.
    if (FlyoutManager::instance) FlyoutManager::instance->ForfeitPendingValue();
    for (auto& [type, balance] : currencyValues) balance.visualCurrency = balance.actualCurrency;
    CoinText::UpdateAllCoinText();
}

CurrencyChanges GetAndClearCurrencyChanges() { return std::exchange(currencyChanges, {}); }

int GetLastClaimedCurrencyAmount(CurrencyTypes type) {
    return currencyChanges.contains(type) ? currencyChanges[type].lastClaimedAmount : GetActualCurrency(type);
}

std::vector<RewardResult> GetUnclaimedCurrencyRewards(CurrencyTypes type) {
    return currencyChanges.contains(type) ? currencyChanges[type].unclaimedRewards : std::vector<RewardResult>();
}

void ClearUnclaimedCurrencyRewards(CurrencyTypes type) {
    // The entry restarts from the present balance, with no rewards, and is not erased.
    if (currencyChanges.contains(type)) currencyChanges[type] = {GetActualCurrency(type)};
}

bool HasUnclaimedCurrencyRewards() { return !currencyChanges.empty(); }

}  // namespace InventoryManager
