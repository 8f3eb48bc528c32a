#pragma once

#include "core/DateTime.h"
#include "progression/inventory/RewardResult.h"
#include "progression/vanity/UI_Store.h"

#include <optional>

class Image;
class Text;

/// A timed chest in the store. It opens when its countdown has run out, or early for an advert or for coins.
class OpenChestButton final : public Component {
public:
    std::string itemId;
    int reopenChestCost = 2500;  ///< Coins for another, straight after one has been opened.
    Ref<Text> countdownText;
    Ref<Image> icon;
    Ref<Image> fillImage;
    Ref<Text> skipCostText;
    Ref<Text> watchAdCountdownText;
    Ref<SceneObject> lockedRoot, unlockedRoot;
    Ref<SceneObject> skipAdRoot, skipCoinRoot;

    static void Describe(Fields<OpenChestButton>& fields);

    void Init();
    /// Null when `itemId` names no chest.
    const Chest* Cosmetic();
    void SetCosmetic(const Chest* chest);
    void Refresh();

    /// Negative once it has passed; nothing while its countdown is not stored.
    std::optional<TimeSpan> TimeRemaining();
    /// Until an advert may open it again.
    std::optional<TimeSpan> LockedTime();
    float CompletePercent();
    bool ReadyToCollect() { return TimeRemaining().value_or(TimeSpan{}) < TimeSpan{}; }
    int OriginalCostToBuyChest() { return Cosmetic() ? Cosmetic()->coinReq : 0; }
    int CostToBuyChest() {
        return TimesChestOpenedInSuccessionCurrently > 0 ? reopenChestCost : OriginalCostToBuyChest();
    }

    /// Opens it early, if the player pays what the chest asks.
    void Skip();
    void FinishSkip();
    void Open();
    /// Grants one chest's contents.
    std::optional<InventoryManager::RewardResult> GetNewReward();

    void OnFirstFrame() override { Init(); }
    void Tick() override { Refresh(); }

private:
    bool CanAfford();
    void PayAndOpen();
    void CountOpening();
    void ShowReward(const InventoryManager::RewardResult& result);
    void OnRewardClaimed();
    void OnRewardClaimedAndChestReopenSuccess() { PayAndOpen(); }
    void OnRewardClaimedAndChestReopenFailure();

    const Chest* internalCosmetic = nullptr;
    UI_Store::StoreEntryType storeReturnEntryType = UI_Store::StoreEntryType::Default;
    int TimesChestOpenedInSuccessionCurrently = 0;  ///< Without leaving the rewards screen.
    int TimesChestOpenedInSuccessionPreviously = 0;
    bool initialised = false;
};
