#pragma once

#include "progression/inventory/RewardResult.h"
#include "ui/panels/Panel.h"

#include <optional>

class RewardCard;
class UILocLabelBase;

/// Shows a reward that has already been granted: its chest lands on the bean, opens at a tap, and deals its cards.
class UI_Rewards final : public Panel {
public:
    using Action = std::function<void()>;
    using RewardResult = InventoryManager::RewardResult;

    enum class States { None, ChestAnim, ShowingRewards, PostRewards, ReopenChest };

    struct BundleTemplates {
        BundleVisuals visualType = BundleVisuals::None;
        AssetRef<Template> bundleTemplate;  ///< A chest, with an Animator and an AnimNotify on its root.

        static void Describe(Fields<BundleTemplates>& fields);
    };

    static inline Ref<UI_Rewards> instance;

    std::vector<BundleTemplates> bundleVisuals;
    AssetRef<Template> rewardEntryTemplate;
    Ref<SceneObject> revealTrans;  ///< Where each card is first shown large.
    Ref<SceneObject> rewardEntryRoot;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> tapToOpenRoot;
    Ref<UILocLabelBase> rewardDescription;
    Ref<UILocLabelBase> reopenCostDisplay;
    Ref<SceneObject> reopenChestButton;
    Color reopenCostColourCanAfford = kWhite;
    Color reopenCostColourCannotAfford{1, 0, 0};

    static void Describe(Fields<UI_Rewards>& fields);

    /// Starts afresh, whatever the screen was doing. `claimed` runs when the player closes it.
    static void ShowReward(const RewardResult& result, Action claimed);
    /// The same, with an offer of another for `cost` coins. `accepted` must take the coins and show the new reward;
    /// `refused` runs before `claimed` when the player asks for it without the coins.
    static void ShowRewardWithOptionToReopen(const RewardResult& result, Action claimed, Action accepted,
                                             Action refused, int cost);
    static void SetRewardResult(const RewardResult& result) { reward = result; }
    static bool CanChestBeReopened() { return coinCostToReopenChest.has_value(); }

    // For the buttons.
    void OpenChest();
    void TryReopenChest();
    void CloseRewards();

    // For the chest's clips.
    void CrushBeanNotify();
    void BundleIntroFinishedNotify();
    void BundleOpenedNotify();
    void HideChestCompleteNotify();

    void OnCreated() override { instance = this; }

private:
    void Show(const RewardResult& result, Action claimed);
    void EnablePanel() override;
    void StartAfresh();
    void SpawnChest();
    void DestroyChest();

    void SetState(States newState);
    void DropChest();
    void DealCards();
    RewardCard& AddCard();
    void RevealNextCard();
    void OnCardRevealed();
    void DescribeItem(const std::string& id);
    void ShowButtons();
    void ClearAway();

    static inline std::optional<RewardResult> reward;
    static inline std::optional<int> coinCostToReopenChest;
    static inline Action claimedEvent;
    static inline Action onUserAcceptedToReopenTimedChestSuccess;
    static inline Action onUserRequestToReopenTimedChestFailed;

    int cardIndex = 0;
    States state = States::None;
    float stateTimestamp = 0;
    std::vector<Ref<RewardCard>> rewardEntries;
    bool isReopeningChest = false;
    bool hidMainMenu = false;
    Ref<Animator> bundleAnim;  ///< Absent in a showing without a chest.
    std::vector<Subscription> chestEvents;
};
