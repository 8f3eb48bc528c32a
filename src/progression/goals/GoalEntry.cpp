/*
 * Drives one goal's card as a chain of four states. Init copies the saved goal and enters
 * InProgress; each Tick then asks GoalManager, by instance id, whether the next state is due.
 * SetState fills in and shows the new state, then checks again, so a goal that is already further
 * along walks through several states in one call. The buttons do not set the state themselves:
 * they ask for a claim or a rush, and the card follows what GoalManager reports. Until Init has
 * found a goal, the updates do nothing.
 */
#include "progression/goals/GoalEntry.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "foundation/Helpers.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardDrawer.h"
#include "progression/vanity/UI_Store.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/CanvasGroupExtension.h"

REGISTER_TYPE(GoalEntry);

namespace {

/// With one decimal only where it has a fraction: 2.5 and 3. The requirement is written as it stands.
std::string ProgressText(float value, float required) {
    // 2.5 of 4 reads "2.5/4". A value such as 2.04 also counts as having a fraction, and reads
    // "2.0/4".
    return (value == std::floor(value) ? fmt::format("{}", value) : fmt::format("{:.1f}", value)) + "/" +
           fmt::to_string(required);
}

}  // namespace

void GoalEntry::Describe(Fields<GoalEntry>& fields) {
    FIELDS(lockedCanvasGroup, unlockedCanvasGroup, goalSlotText, unlockAtRaceText, rewards, inProgressRoots,
           coinClaimRoots, openingRoots, chestClaimRoots, icon, slider, progressCount, description, eventProgressText,
           eventFlavourText, timeRemainingText, rushOrSkipCostText, rushOrSkipButton, affordableRushOrSkipCostColour,
           unaffordableRushOrSkipCostColour, affordableRushOrSkipButtonImg, unaffordableRushOrSkipButtonImg);
    METHODS(Select, TryRushOrSkipGoal);
}

void GoalEntry::Init(const InstanceId& goal) {
    const GoalInstance* saved = GoalManager::GetGoalInstance(goal);
    // An id without a saved goal leaves the card as it was.
    if (!saved) return;
    // Nothing in this class refreshes the copy's value, so the progress shown is that of the
    // moment of Init.
    goalInst = saved->Clone();
    icon->sprite = Data().icon;
    // ShowRoots acts on the current state, so each state is set in turn to hide its roots.
    // SetState alone would hide only those of the state being left.
    for (const States each : {States::InProgress, States::CoinClaim, States::Opening, States::ChestClaim}) {
        state = each;
        ShowRoots(false);
    }
    SetState(States::InProgress);
}

void GoalEntry::SetIsUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    if (unlockedCanvasGroup) CanvasGroupExtension::SetCanvasGroupActive(*unlockedCanvasGroup, unlocked);
    if (lockedCanvasGroup) CanvasGroupExtension::SetCanvasGroupActive(*lockedCanvasGroup, !unlocked);
    // Before Init only the two faces switch: there is no goal to mark yet, so the call has to come
    // after Init to count for progress.
    if (!goalInst) return;
    goalInst->isUnlocked = unlocked;
    if (GoalInstance* saved = GoalManager::GetGoalInstance(goalInst->instanceId)) saved->isUnlocked = unlocked;
    if (unlocked) return;
    if (goalSlotText) goalSlotText->SetSubstituteStrings(goalInst->slot);
    if (unlockAtRaceText) unlockAtRaceText->SetSubstituteStrings(goalInst->unlockAtRace);
}

void GoalEntry::Select() {
    // In the other two states no claim is due, and a press does nothing.
    if (goalInst && (state == States::CoinClaim || state == States::ChestClaim))
        GoalManager::ClaimGoal(goalInst->instanceId, true);
}

void GoalEntry::TryRushOrSkipGoal() {
    if (!goalInst || state != States::Opening) return;
    const InstanceId goal = goalInst->instanceId;  // A claim rebuilds the panel, and this card with it.
    switch (GoalManager::SkipOrRushGoal(goal)) {
    case SkipOrRushResult::NotEnoughCoins:
        // The store refuses before the first win, and then the goals had better stay.
        if (UI_Store::OpenStore(UI_Store::StoreEntryType::CameFromGoalsRushOrSkipFailure))
            PanelManager::Instance->DisableScreen(PanelID::Goals);
        break;
    case SkipOrRushResult::Sucess: GoalManager::ClaimGoal(goal, true); break;
    default: break;
    }
}

void GoalEntry::Tick() {
    UpdateEventTime();
    UpdateState();
}

// Hiding comes before showing, so a root listed for both the old and the new state ends up
// visible. This and UpdateState call each other, which ends because the states only move forward
// and ChestClaim leads nowhere. It needs goalInst, since the Show methods read the goal without
// checking.
void GoalEntry::SetState(States newState) {
    ShowRoots(false);
    state = newState;
    EnterState();
    ShowRoots(true);
    UpdateState();
}

void GoalEntry::UpdateState() {
    if (!goalInst) return;
    const InstanceId& goal = goalInst->instanceId;
    switch (state) {
    case States::InProgress:
        if (GoalManager::IsGoalProgressComplete(goal)) SetState(States::CoinClaim);
        break;
    case States::CoinClaim:
        if (GoalManager::GetGoalClaimLevel(goal) == ClaimedLevel::Coins) SetState(States::Opening);
        break;
    case States::Opening:
        // SetState also gets here on entering Opening, so the countdown is filled in at once and
        // ShowOpening can leave it out.
        UpdateOpening();
        if (GoalManager::CanClaimGoal(goal)) SetState(States::ChestClaim);
        break;
    case States::ChestClaim: break;  // Until the panel rebuilds.
    }
}

void GoalEntry::ShowRoots(bool shown) {
    const auto& roots = state == States::InProgress  ? inProgressRoots
                        : state == States::CoinClaim ? coinClaimRoots
                        : state == States::Opening   ? openingRoots
                                                     : chestClaimRoots;
    for (const Ref<SceneObject>& root : roots) root->SetActive(shown);
}

void GoalEntry::EnterState() {
    switch (state) {
    case States::InProgress: return ShowInProgress();
    case States::CoinClaim: return ShowCoinClaim();
    case States::Opening: return ShowOpening();
    case States::ChestClaim: return ShowChestClaim();
    }
}

void GoalEntry::ShowInProgress() {
    // Uses the copied value, which may be short of the requirement; the later states show the full
    // bar through ShowComplete or their own range.
    ShowProgress(goalInst->value);
    ShowEventTexts();
    ShowCurrencyReward();
    ShowDescription(Data().description);
    progressCount->text = ProgressText(goalInst->value, Data().reqValue);
}

void GoalEntry::ShowCoinClaim() {
    ShowCurrencyReward();
    ShowEventTexts();
    ShowComplete();
    ShowDescription(Data().description);
}

void GoalEntry::ShowOpening() {
    // Every opening once read as the name of the Easter event.
    ShowDescription(LocIDs::Opening);
    if (rushOrSkipCostText) rushOrSkipCostText->text = std::to_string(GoalManager::GetRushCost(goalInst->instanceId));
    // The bar now shows a fraction of the opening time, where the states before it counted up to
    // reqValue.
    slider->minValue = 0;
    slider->maxValue = 1;
}

void GoalEntry::UpdateOpening() {
    const InstanceId& goal = goalInst->instanceId;
    const std::optional<TimeSpan> remaining = GoalManager::GetGoalOpenTimeRemaining(goal);
    // No time remaining reads as "00s", and fills the bar below.
    progressCount->text = remaining ? Helpers::TimeToDynamicString(*remaining) : "00s";
    ShowEventTexts();

    if (rushOrSkipCostText) {
        const int cost = GoalManager::GetRushCost(goal);
        // Cost and coins are read anew on each call, so the price, its colour and the button
        // follow a change while the chest opens.
        const bool affordable = InventoryManager::GetActualCurrency(CurrencyTypes::Coins) >= cost;
        rushOrSkipCostText->color = affordable ? affordableRushOrSkipCostColour : unaffordableRushOrSkipCostColour;
        const AssetRef<Sprite>& face = affordable ? affordableRushOrSkipButtonImg : unaffordableRushOrSkipButtonImg;
        // A card without a picture for this case keeps the one it has.
        if (rushOrSkipButton && face) rushOrSkipButton->sprite = face;
        rushOrSkipCostText->text = std::to_string(cost);
    }

    // openTime is in minutes: 30 gives 1800 seconds, and with 450 left the bar stands at 1 - 450 /
    // 1800 = 0.75. An openTime of 0 shows a full bar instead of dividing by 0.
    const float openSeconds = Data().openTime * 60;
    slider->SetValue(remaining && openSeconds > 0 ? 1 - remaining->TotalSeconds() / openSeconds : 1);
}

void GoalEntry::ShowChestClaim() {
    const std::optional<InventoryManager::RewardResult> chest = InventoryManager::GetItemContents(Data().rewardId);
    // The same drawers showed the currency in the states before; now they get the contents of the
    // reward item.
    for (const Ref<RewardDrawer>& drawer : rewards) drawer->SetReward(chest);
    ShowComplete();
    ShowEventTexts();
    ShowDescription(Data().description);
}

void GoalEntry::UpdateEventTime() {
    if (!timeRemainingText || !goalInst) return;
    std::vector<ThemedEventTypes> events;
    if (!ThemedEventManager::IsGoalDefinedAsEventGoal(goalInst->rotation, events)) return;
    // The first listed event that still has time left gives the text. If none has, the text stays
    // as it was.
    for (const ThemedEventTypes event : events)
        if (const std::optional<TimeSpan> remaining = ThemedEventManager::GetRemainingEventTime(event)) {
            timeRemainingText->text = Helpers::TimeToDynamicString(*remaining);
            return;
        }
}

void GoalEntry::ShowCurrencyReward() {
    const InventoryManager::RewardResult reward{
        .currency = CurrencyCollection::Create({{Data().claimCurrency, Data().currencyAmount}})};
    // Every drawer of the card gets the same reward.
    for (const Ref<RewardDrawer>& drawer : rewards) drawer->SetReward(reward);
}

void GoalEntry::ShowProgress(float value) {
    slider->minValue = 0;
    slider->maxValue = Data().reqValue;
    slider->SetValue(value);
}

void GoalEntry::ShowComplete() {
    // Takes the requirement rather than the copied value, which may lie above or below it: a
    // requirement of 10 reads "10/10" over a full bar.
    ShowProgress(Data().reqValue);
    progressCount->text = fmt::format("{0}/{0}", Data().reqValue);
}

void GoalEntry::ShowDescription(LocIDs text) {
    if (!description) return;
    // The substitutes are put in place before the line that uses them is set. Opening gets the
    // goal's substitutes too.
    description->substituteStrings = Data().substrings;
    description->SetCSVLineNo(text);
}

void GoalEntry::ShowEventTexts() {
    if (eventProgressText) {
        const auto [started, total] = GoalManager::GetGoalRotationProgress(goalInst->rotation);
        eventProgressText->SetTextDirectly(fmt::format("{} / {}", started, total));
    }
    if (eventFlavourText) eventFlavourText->SetCSVLineNo(Data().flavourText);
}
