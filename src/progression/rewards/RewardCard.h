#pragma once

#include "engine/scene/SceneObject.h"
#include "progression/inventory/RewardResult.h"

#include <optional>

class Animator;
class Image;
class RewardElementData;
class UILocLabelBase;

/// One currency or item out of a chest. Its art is shown large for a moment, then shrinks to the card's own place.
class RewardCard final : public Component {
public:
    enum class RewardAnimState { Revealing, UpdatingRewardProgress, ProgressDelay, Shrinking, Revealed };
    using OnRewardRevealed = std::function<void(RewardCard&)>;

    Ref<SceneObject> artRoot;
    Ref<UILocLabelBase> amountText;
    Ref<Image> icon;
    float revealScale = 4;  ///< At most: a place of revealing with an area of its own fits the art inside it.
    float shrinkScale = 1;
    float shrinkTime = 0.3f;  ///< Seconds.
    float revealTime = 1;     ///< Seconds.
    /// A layout for each kind of reward, with a RewardElementData. The last is for plain cosmetics.
    Ref<SceneObject> beanIconObj, bundleIconObj, collectionIconObj, chestIconObj, costumeIconObj, coinsIconObj,
        danceIconObj, twscIconObj;
    bool startHidden = false;
    float progressBarAnimDuration = 0.5f;  ///< Seconds.

    static void Describe(Fields<RewardCard>& fields);

    /// Absent on a currency's card.
    const std::optional<InventoryManager::RewardItemEntry>& reward() const { return reward_; }
    void SetCurrencyAmount(CurrencyTypes type, int amount);
    void SetItem(const InventoryManager::RewardItemEntry& entry);
    /// Shows the art at `place`, and calls back once it has come to rest. Throws for an unknown item or a missing
    /// layout.
    void Reveal(SceneObject& place, OnRewardRevealed onRevealed);

    void OnCreated() override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    const Cosmetic& Item() const;
    Ref<SceneObject> LayoutFor(CosmeticType type) const;
    void LayOutCurrency();
    void LayOutItem();
    void ShowNames(const Cosmetic& item);

    void SetState(RewardAnimState newState);
    float StateTime() const { return Time::Now() - stateTimestamp; }
    float RevealedScale() const;
    /// From 0, large at the place of revealing, to 1, at rest.
    void PlaceArt(float share);
    void FinishRevealing();
    void FillShardBar();

    Ref<Animator> anim;
    Ref<SceneObject> revealTrans;
    std::optional<InventoryManager::RewardItemEntry> reward_;
    CurrencyTypes currencyType = CurrencyTypes::Coins;
    int bundledCurrency = 0;
    RewardAnimState state = RewardAnimState::Revealed;
    float stateTimestamp = 0;
    OnRewardRevealed onRewardRevealed;
    Ref<RewardElementData> rewardElementData;
    float currentProgressBarAnimDuration = 0;
};
