/*
 * Takes a store chest from its countdown to its reward. Refresh redraws the button from the
 * countdowns each frame, while Skip leads through coins or an advert to FinishSkip, which ends the
 * countdown and calls Open. Open grants the reward, counts the opening and shows the result, whose
 * callbacks return to the store or pay for another chest. The current succession count ties these
 * steps together, as it decides the price.
 */
#include "progression/rewards/OpenChestButton.h"

#include "analytics/adverts/AdManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/ChestsButton.h"
#include "progression/rewards/UI_Rewards.h"

namespace {

constexpr char kAdvertPlacement[] = "SkipChest";
constexpr Color kRed{1, 0.3f, 0.36f};

CountdownManager& Countdowns() { return *ManagersMaster::CountdownManager(); }

}  // namespace

REGISTER_TYPE(OpenChestButton);

void OpenChestButton::Describe(Fields<OpenChestButton>& fields) {
    FIELDS(itemId, reopenChestCost, countdownText, icon, fillImage, skipCostText, watchAdCountdownText, lockedRoot,
           unlockedRoot, skipAdRoot, skipCoinRoot);
    METHODS(Skip, Open);
}

void OpenChestButton::Init() {
    // ChestsButton and OnFirstFrame both call this, and whichever comes first does the lookup.
    if (!std::exchange(initialised, true)) Cosmetic();
}

const Chest* OpenChestButton::Cosmetic() {
    // A failed lookup leaves the field null, so the next call tries again.
    if (!internalCosmetic && !itemId.empty()) SetCosmetic(InventoryManager::GetCosmeticData<Chest>(itemId));
    return internalCosmetic;
}

void OpenChestButton::SetCosmetic(const Chest* chest) {
    // Must be set before Refresh, which calls Cosmetic(): with the field still null, that would
    // come back here without end.
    internalCosmetic = chest;
    if (!chest) return;
    icon->sprite = chest->icon;
    Refresh();
}

std::optional<TimeSpan> OpenChestButton::TimeRemaining() {
    return Cosmetic() ? Countdowns().GetTimeRemaining(EnumName(Cosmetic()->countdownId)) : std::nullopt;
}

std::optional<TimeSpan> OpenChestButton::LockedTime() {
    return Cosmetic() ? Countdowns().GetTimeRemaining(EnumName(Cosmetic()->adResetCountdownId)) : std::nullopt;
}

float OpenChestButton::CompletePercent() {
    return Cosmetic() ? Countdowns().GetCompleteRatio(EnumName(Cosmetic()->countdownId)) : 0;
}

bool OpenChestButton::CanAfford() {
    return InventoryManager::GetActualCurrency(CurrencyTypes::Coins) >= CostToBuyChest();
}

void OpenChestButton::Refresh() {
    if (!Cosmetic()) return;

    const std::optional<TimeSpan> locked = LockedTime();
    watchAdCountdownText->Owner().SetActive(locked.has_value());
    watchAdCountdownText->color = kRed;
    if (locked) watchAdCountdownText->text = Helpers::TimeToDynamicString(*locked);
    if (const auto remaining = TimeRemaining()) countdownText->text = Helpers::TimeToDynamicString(*remaining);

    skipCostText->text = std::to_string(CostToBuyChest());
    skipCostText->color = CanAfford() ? kWhite : kRed;
    fillImage->fill = Clamp01(CompletePercent());

    // A chest with no stored countdown shows as locked, because ReadyToCollect needs a time below
    // zero.
    unlockedRoot->SetActive(ReadyToCollect());
    lockedRoot->SetActive(!ReadyToCollect());
    skipAdRoot->SetActive(Cosmetic()->skipReq == OpenChestRequirements::WatchAd);
    skipCoinRoot->SetActive(Cosmetic()->skipReq == OpenChestRequirements::PayCoins);
}

void OpenChestButton::Skip() {
    if (!Cosmetic()) return;
    if (Cosmetic()->skipReq == OpenChestRequirements::PayCoins) {
        if (CanAfford()) PayAndOpen();
    } else if (!LockedTime()) {
        AdManager::ShowRewardedAd(kAdvertPlacement, [self = Ref(*this)] { self->FinishSkip(); }, kAdvertPlacement);
    }
}

void OpenChestButton::PayAndOpen() {
    // The price is taken before Open counts this opening, since a count above zero switches
    // CostToBuyChest to the reopening price.
    InventoryManager::SubtractCurrency(CurrencyTypes::Coins, CostToBuyChest());
    FinishSkip();
}

void OpenChestButton::FinishSkip() {
    // Open refuses while time remains, so the countdown has to be completed first.
    Countdowns().CompleteCountdown(EnumName(Cosmetic()->countdownId), false);
    Countdowns().StartCountdown(Cosmetic()->adResetCountdownId, true);
    Open();
}

void OpenChestButton::Open() {
    // A missing countdown counts as zero and passes.
    if (TimeRemaining().value_or(TimeSpan{}) > TimeSpan{}) return Log::Info("CANT OPEN");
    const std::optional<InventoryManager::RewardResult> result = GetNewReward();
    if (!result) return;

    // Counted before ShowReward, so that the price offered there is already the one for reopening:
    // with a `coinReq` of 4000 and the default cost, the next chest is offered at 2500.
    CountOpening();
    PrefsValueHandler::SetInt(Consts::prefRecievedFirstChest, 1);
    // If another chest is ready too, the flag would stay true and the main menu would keep its old
    // icon. Clearing it makes ChestsButton choose again.
    if (ChestsButton::instance) ChestsButton::instance->notifierDisplayed.reset();
    storeReturnEntryType = UI_Store::StoreEntryType::Default;
    ShowReward(*result);

    ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::OpenTimedVault);
    Countdowns().ClearCountdown(EnumName(Cosmetic()->countdownId));
    UI_Store::CloseStore();
}

void OpenChestButton::CountOpening() {
    int count = TimesChestOpenedInSuccessionCurrently + 1;
    // Coming back after a failed reopening resumes the old run: with 3 openings before and 0 now,
    // max(1, 4) gives 4. Otherwise the run goes on from the current count alone.
    if (UI_Store::storeEntryType == UI_Store::StoreEntryType::CameFromReopenChestFailure)
        count = std::max(count, TimesChestOpenedInSuccessionPreviously + 1);
    TimesChestOpenedInSuccessionCurrently = TimesChestOpenedInSuccessionPreviously = count;
}

std::optional<InventoryManager::RewardResult> OpenChestButton::GetNewReward() {
    if (!Cosmetic()) {
        Log::Error("Invalid cosmetic!");
        return std::nullopt;
    }

    const ::Cosmetic* item = InventoryManager::AddItem(Cosmetic()->id);
    // When AddItem gives null, the coin compensation takes the chest's place and is opened as the
    // bundle instead.
    if (!item) item = InventoryManager::GetCoinCompensationForDupItem();
    if (!item) {
        Log::Error("Invalid item!");
        return std::nullopt;
    }
    return InventoryManager::OpenBundle(item->id);
}

void OpenChestButton::ShowReward(const InventoryManager::RewardResult& result) {
    const Ref<OpenChestButton> self = this;
    const auto claimed = [self] { self->OnRewardClaimed(); };
    if (Cosmetic()->skipReq != OpenChestRequirements::PayCoins) return UI_Rewards::ShowReward(result, claimed);

    UI_Rewards::ShowRewardWithOptionToReopen(
        result, claimed, [self] { self->OnRewardClaimedAndChestReopenSuccess(); },
        [self] { self->OnRewardClaimedAndChestReopenFailure(); }, CostToBuyChest());
}

void OpenChestButton::OnRewardClaimed() {
    // Brings back the chest's own price, but leaves the previous count for CountOpening to resume
    // from.
    TimesChestOpenedInSuccessionCurrently = 0;
    UI_Store::OpenStore(storeReturnEntryType);
}

void OpenChestButton::OnRewardClaimedAndChestReopenFailure() {
    // OnRewardClaimed passes this on to the store, and the next successful Open sets it back to
    // Default.
    storeReturnEntryType = UI_Store::StoreEntryType::CameFromReopenChestFailure;
}
