/*
 * Works out what an amount of an event currency has earned on its ladder of rewards, and which
 * flavour text fits the event's goals. The reward look-ups count the rungs that the amount
 * reaches, and derive the level, the next reward and the current one from that count. The text
 * look-ups read one small record built from the event's active goal rotation. Ladders must be
 * sorted by rising amount, and nothing is cached between calls.
 */
#include "events/ThemedEventManager.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"

namespace ThemedEventManager {
namespace {

// A view into the ladder's own list, not a copy. An unknown currency gives an empty span, the same
// as a ladder without rungs.
std::span<const ValueRewardPair> Rungs(CurrencyTypes type) {
    const ThemedEventCurrency* ladder = TryGetEventCurrencyData(type);
    return ladder ? ladder->rewards : std::span<const ValueRewardPair>();
}

// An amount that exactly meets a rung reaches it: with rungs at 100, 200 and 300, 99 gives 0, 100
// gives 1 and 300 gives 3.
int RungsReached(std::span<const ValueRewardPair> rungs, int amount) {
    return std::ranges::upper_bound(rungs, amount, {}, &ValueRewardPair::amount) - rungs.begin();
}

/// Where the player stands in an event's story.
struct Chapter {
    LocIDs dayText = LocIDs::None;
    LocIDs endOfDayText = LocIDs::None;
    ClaimedLevel claimedLevel = ClaimedLevel::None;
};

Chapter GetFlavourTextHandlerForGoalChapter(ThemedEventTypes event) {
    const std::vector<GoalRotations> rotations = GetGoalsForEvent(event);
    const auto rotation = std::ranges::find_if(rotations, GoalManager::IsRotationActive);
    // Without an active rotation both texts and the claim level stay None.
    if (rotation == rotations.end()) return {};
    const ThemedEventChapterFlavourText& texts = settings->eventGoals.For(event).eventChapterTexts;
    const int goalIndex = GoalManager::GetGoalRotation(*rotation)->nextGoalIndex - 1;
    return {texts.GetFlavourTextForDaytime(goalIndex), texts.GetFlavourTextEndOfDay(goalIndex),
            GoalManager::GetGoalClaimLevel(GoalManager::GetGoalInSlot(*rotation, 0))};
}

}  // namespace

const ThemedEventCurrency* TryGetEventCurrencyData(CurrencyTypes type) {
    for (const AssetRef<ThemedEventCurrency>& currency : GetEventCurrencysForAllEvents())
        if (currency->currencyType == type) return currency.get();
    return nullptr;
}

int GetMaximumCurrencyRewardAmount(CurrencyTypes type) {
    const auto rungs = Rungs(type);
    return rungs.empty() ? 0 : rungs.back().amount;
}

// The index of the next rung to reach, held at the last: with rungs at 100, 200 and 300, 150 gives
// 1 and 300 gives 2, not 3. An empty ladder gives -1, so check before indexing.
int GetEventRewardLevel(CurrencyTypes type, int currentAmount) {
    const auto rungs = Rungs(type);
    return std::min<int>(RungsReached(rungs, currentAmount), std::ssize(rungs) - 1);
}

const ValueRewardPair* GetNextEventReward(CurrencyTypes type, int currentAmount) {
    const auto rungs = Rungs(type);
    const int reached = RungsReached(rungs, currentAmount);
    // Null once the last rung is reached, and for an empty ladder.
    return reached < std::ssize(rungs) ? &rungs[reached] : nullptr;
}

const ValueRewardPair* GetCurrentEventReward(CurrencyTypes type, int currentAmount) {
    const auto rungs = Rungs(type);
    const int reached = RungsReached(rungs, currentAmount);
    return reached > 0 ? &rungs[reached - 1] : nullptr;
}

// Both ends are inclusive: 100 to 200 returns the rewards of the rungs at 100 and at 200.
std::vector<std::string> GetCurrencyRewards(CurrencyTypes type, int fromValue, int toValue) {
    std::vector<std::string> rewards;
    for (const ValueRewardPair& rung : Rungs(type))
        if (rung.amount >= fromValue && rung.amount <= toValue) rewards.push_back(rung.reward);
    return rewards;
}

bool HasUnlockedAllEventRewards(ThemedEventTypes event) {
    // True for an event without currencies, since there is then nothing left to unlock.
    return std::ranges::all_of(GetEventCurrencysForEvent(event), [](const AssetRef<ThemedEventCurrency>& currency) {
        const CurrencyTypes type = currency->currencyType;
        return InventoryManager::GetActualCurrency(type) >= GetMaximumCurrencyRewardAmount(type);
    });
}

bool HasUnlockedAllEventRewards(std::span<const ThemedEventTypes> events) {
    return std::ranges::all_of(events, [](ThemedEventTypes event) { return HasUnlockedAllEventRewards(event); });
}

LocIDs GetCurrentFlavourTextForGoalChapter(ThemedEventTypes event) {
    const Chapter chapter = GetFlavourTextHandlerForGoalChapter(event);
    // An event without an end-of-day text keeps its day text even after the claim.
    const bool isDayOver = chapter.claimedLevel == ClaimedLevel::Coins && chapter.endOfDayText != LocIDs::None;
    return isDayOver ? chapter.endOfDayText : chapter.dayText;
}

LocIDs GetDayFlavourTextForGoalChapter(ThemedEventTypes event) {
    return GetFlavourTextHandlerForGoalChapter(event).dayText;
}

LocIDs GetEndOfDayFlavourTextForGoalChapter(ThemedEventTypes event) {
    return GetFlavourTextHandlerForGoalChapter(event).endOfDayText;
}

}  // namespace ThemedEventManager
