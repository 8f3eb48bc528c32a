#pragma once

#include "core/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "progression/goals/GoalInstance.h"

class CanvasGroup;
class Image;
class RewardDrawer;
class Slider;
class Sprite;
class Text;
class UILocLabelBase;

/// The card of one goal. It keeps a copy of the goal, and walks with the saved one through its claims: in progress, its
/// currency ready, its chest opening, its chest ready. Every optional part is skipped where a card has none.
class GoalEntry final : public Component {
public:
    enum class States { InProgress, CoinClaim, Opening, ChestClaim };

    Ref<CanvasGroup> lockedCanvasGroup, unlockedCanvasGroup;
    Ref<UILocLabelBase> goalSlotText, unlockAtRaceText;  ///< On the locked face.
    std::vector<Ref<RewardDrawer>> rewards;
    std::vector<Ref<SceneObject>> inProgressRoots, coinClaimRoots, openingRoots, chestClaimRoots;
    Ref<Image> icon;
    Ref<Slider> slider;
    Ref<Text> progressCount;  ///< The progress, or in the opening the time left.
    Ref<UILocLabelBase> description, eventProgressText, eventFlavourText;
    Ref<Text> timeRemainingText;  ///< Of the event that the goal belongs to.
    Ref<Text> rushOrSkipCostText;
    Ref<Image> rushOrSkipButton;
    Color affordableRushOrSkipCostColour = kWhite;
    Color unaffordableRushOrSkipCostColour{1, 0, 0};
    AssetRef<Sprite> affordableRushOrSkipButtonImg, unaffordableRushOrSkipButtonImg;

    States state = States::InProgress;
    std::optional<GoalInstance> goalInst;  ///< Nothing until Init.
    bool isUnlocked = false;

    static void Describe(Fields<GoalEntry>& fields);

    void Init(const InstanceId& goal);
    /// Only a goal shown unlocked progresses, so this also marks the saved goal.
    void SetIsUnlocked(bool unlocked);

    // For the buttons.
    /// Makes the claim that is due, if one is.
    void Select();
    /// Pays to end the opening, and claims the chest; sends a player who is short of coins to the store.
    void TryRushOrSkipGoal();

    void Tick() override;

private:
    void SetState(States newState);
    void UpdateState();
    void ShowRoots(bool shown);
    void EnterState();

    void ShowInProgress();
    void ShowCoinClaim();
    void ShowOpening();
    void UpdateOpening();
    void ShowChestClaim();
    void UpdateEventTime();

    const GoalData& Data() const { return *goalInst->goalData; }
    void ShowCurrencyReward();
    void ShowProgress(float value);
    void ShowComplete();
    void ShowDescription(LocIDs text);
    void ShowEventTexts();
};
