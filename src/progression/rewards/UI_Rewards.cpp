/*
 * Plays the showing of a reward as a chain of states: nothing, the chest, the cards one at a time,
 * then the buttons. SetState starts a step, which moves on by itself, by an event in the chest's
 * clips, or by a card's callback. The result, the offer to reopen and the actions are static, and
 * are stored before the screen is enabled. Reopening goes back to the empty state and through the
 * same chain, while closing restores the main menu and then runs the claimed action.
 */
#include "progression/rewards/UI_Rewards.h"

#include "analytics/device/RateMe.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardCard.h"
#include "race/GameManager.h"
#include "race/bean/CharacterArt.h"
#include "race/camera/GameCamera.h"
#include "race/effects/AnimNotify.h"
#include "ui/localisation/LocManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/Bean3DUI.h"

namespace {

/// The stage is empty while it is switched off.
void TellBean(void (CharacterArt::*act)()) {
    if (const Ref<CharacterArt> bean = Bean3DUI::instance->GetBeanArt(0)) (*bean.*act)();
}

bool CanAfford(int cost) { return InventoryManager::GetActualCurrency(CurrencyTypes::Coins) >= cost; }

/// By value, because an action may show another reward and so replace itself.
void Run(UI_Rewards::Action action) {
    if (action) action();
}

// The race number must match exactly, so a reward closed at a later race does not ask.
void AskForRatingIfDue() {
    const Ref<RateMe> rateMe = PanelManager::Instance->rateMe;
    if (rateMe && !rateMe->hasShownPopup && rateMe->requestRateMeAtEndOfRaceID == GameManager::raceNumber)
        rateMe->ShowRateMe();
}

}  // namespace

REGISTER_TYPE(UI_Rewards);

void UI_Rewards::BundleTemplates::Describe(Fields<BundleTemplates>& fields) { FIELDS(visualType, bundleTemplate); }

void UI_Rewards::Describe(Fields<UI_Rewards>& fields) {
    fields.Inherit<Panel>();
    FIELDS(bundleVisuals, rewardEntryTemplate, revealTrans, rewardEntryRoot, closeButton, tapToOpenRoot,
           rewardDescription, reopenCostDisplay, reopenChestButton, reopenCostColourCanAfford,
           reopenCostColourCannotAfford);
    METHODS(OpenChest, TryReopenChest, CloseRewards);
}

void UI_Rewards::ShowReward(const RewardResult& result, Action claimed) {
    // An offer left by an earlier showing would otherwise bring the reopen button back.
    coinCostToReopenChest.reset();
    instance->Show(result, std::move(claimed));
}

void UI_Rewards::ShowRewardWithOptionToReopen(const RewardResult& result, Action claimed, Action accepted,
                                              Action refused, int cost) {
    // Stored before Show, which can run as far as ShowButtons in one call when there is neither
    // chest nor card.
    coinCostToReopenChest = cost;
    onUserAcceptedToReopenTimedChestSuccess = std::move(accepted);
    onUserRequestToReopenTimedChestFailed = std::move(refused);
    instance->Show(result, std::move(claimed));
}

void UI_Rewards::Show(const RewardResult& result, Action claimed) {
    // An action still waiting from an earlier showing is replaced without being run.
    claimedEvent = std::move(claimed);
    SetRewardResult(result);

    PanelManager& panels = *PanelManager::Instance;
    if (panels.IsScreenEnabled(PanelID::MainMenu)) {
        // A menu already on its way out is not brought back later. When the menu is not enabled
        // the flag keeps its value, so a second reward shown over the first still restores it.
        hidMainMenu = !panels.Get(PanelID::MainMenu).IsHiding();
        panels.DisableScreenInstant(PanelID::MainMenu);
    }

    // A screen that is up, or still on its way out, gets no EnablePanel.
    const bool wasActive = IsPanelActive();
    if (!wasActive || IsHiding()) panels.EnableScreen(PanelID::Rewards);
    if (wasActive) StartAfresh();
}

void UI_Rewards::EnablePanel() {
    Panel::EnablePanel();
    StartAfresh();
}

void UI_Rewards::StartAfresh() {
    // Tells HideChestCompleteNotify that the accepted action has already begun the new showing.
    isReopeningChest = false;
    SetState(States::None);
    SpawnChest();
    SetState(States::ChestAnim);
    GameCamera::instance->OnLootingOpened();
}

// Leaves the screen without a chest when no row matches the visual, the row has no template, or
// the template lacks an Animator; DropChest then goes straight to the cards.
void UI_Rewards::SpawnChest() {
    DestroyChest();
    if (!reward) return;
    const auto row = std::ranges::find(bundleVisuals, reward->visual, &BundleTemplates::visualType);
    if (row == bundleVisuals.end() || !row->bundleTemplate || !row->bundleTemplate->Peek().Find<Animator>()) return;

    SceneObject& chest = row->bundleTemplate->Place(Bean3DUI::instance->chestParent.Get());
    bundleAnim = chest.Get<Animator>();
    AnimNotify& notify = chest.Get<AnimNotify>();
    chestEvents.push_back(notify.BindListener("TriggerCrushBean", [this] { CrushBeanNotify(); }));
    chestEvents.push_back(notify.BindListener("ChestIntroDone", [this] { BundleIntroFinishedNotify(); }));
    chestEvents.push_back(notify.BindListener("ChestOpenDone", [this] { BundleOpenedNotify(); }));
    chestEvents.push_back(notify.BindListener("DeleteChest", [this] { HideChestCompleteNotify(); }));
}

void UI_Rewards::DestroyChest() {
    chestEvents.clear();
    if (bundleAnim) bundleAnim->Owner().DestroyNow();
}

// The new state is stored before its step runs, because a step may call SetState again. Without a
// chest or a reward, ChestAnim leads to ShowingRewards and on to PostRewards inside the first
// call.
void UI_Rewards::SetState(States newState) {
    tapToOpenRoot->SetActive(false);
    if (newState == States::None) ClearAway();

    state = newState;
    stateTimestamp = Time::Now();

    if (state == States::ChestAnim)
        DropChest();
    else if (state == States::ShowingRewards)
        DealCards();
    else if (state == States::PostRewards)
        ShowButtons();
}

void UI_Rewards::DropChest() {
    if (!bundleAnim) return SetState(States::ShowingRewards);
    TellBean(&CharacterArt::TriggerCrushAnticipation);
    bundleAnim->Play("On_Fall");
}

void UI_Rewards::CrushBeanNotify() { TellBean(&CharacterArt::TriggerCrushBean); }

void UI_Rewards::BundleIntroFinishedNotify() { tapToOpenRoot->SetActive(state == States::ChestAnim); }

void UI_Rewards::OpenChest() {
    if (bundleAnim) bundleAnim->SetTrigger("Open");
    tapToOpenRoot->SetActive(false);
}

void UI_Rewards::BundleOpenedNotify() {
    // A report that comes in another state must not deal the cards again.
    if (state == States::ChestAnim) SetState(States::ShowingRewards);
}

void UI_Rewards::DealCards() {
    if (reward) {
        for (const auto [type, amount] : reward->currency)
            if (amount > 0) AddCard().SetCurrencyAmount(type, amount);
        for (const InventoryManager::RewardItemEntry& entry : reward->items) AddCard().SetItem(entry);
    }
    cardIndex = 0;
    RevealNextCard();
}

RewardCard& UI_Rewards::AddCard() {
    return *rewardEntries.emplace_back(rewardEntryTemplate->Place(rewardEntryRoot.Get()).Get<RewardCard>());
}

// cardIndex counts the cards already revealed; each card's callback raises it and comes back here.
// With two cards it goes through 0 and 1, and at 2 the buttons appear.
void UI_Rewards::RevealNextCard() {
    if (cardIndex >= std::ssize(rewardEntries)) return SetState(States::PostRewards);
    RewardCard& card = *rewardEntries[cardIndex];
    card.Reveal(*revealTrans, [this](RewardCard&) { OnCardRevealed(); });
    if (card.reward()) DescribeItem(card.reward()->cosmetic);
}

void UI_Rewards::OnCardRevealed() {
    ++cardIndex;
    RevealNextCard();
}

// Only an owned bean or default item is described. Anything else returns without touching the
// label, so an earlier card's text stays up.
void UI_Rewards::DescribeItem(const std::string& id) {
    const Cosmetic* item = InventoryManager::GetCosmeticData(id);
    if (!item || !item->isOwned || !HasAny(item->GetCosmeticType(), CosmeticType::Bean | CosmeticType::Default)) return;

    const bool isBean = item->GetCosmeticType() == CosmeticType::Bean;
    rewardDescription->SetCSVLineNo(isBean ? LocIDs::BeanUnlockText : LocIDs::Reward_Description,
                                    LocManager::instance->Get(item->locName));
    rewardDescription->Owner().SetActive(true);
}

void UI_Rewards::ShowButtons() {
    closeButton->SetActive(true);
    if (!CanChestBeReopened()) return;

    const int cost = *coinCostToReopenChest;
    reopenChestButton->SetActive(true);
    if (cost == 0)
        reopenCostDisplay->SetCSVLineNo(LocIDs::Free);
    else
        reopenCostDisplay->SetTextDirectly(std::to_string(cost));
    reopenCostDisplay->SetTextColour(CanAfford(cost) ? reopenCostColourCanAfford : reopenCostColourCannotAfford);
}

void UI_Rewards::ClearAway() {
    if (bundleAnim) bundleAnim->Play("Hide");
    closeButton->SetActive(false);
    reopenChestButton->SetActive(false);
    rewardDescription->Owner().SetActive(false);
    for (const Ref<RewardCard>& card : std::exchange(rewardEntries, {})) card->Owner().DestroyNow();
}

void UI_Rewards::TryReopenChest() {
    // The state test makes a second tap do nothing, since the first has already left PostRewards.
    if (state != States::PostRewards || !CanChestBeReopened()) return;
    if (!CanAfford(*coinCostToReopenChest)) {
        Run(onUserRequestToReopenTimedChestFailed);
        return CloseRewards();
    }

    isReopeningChest = true;
    SetState(States::None);
    // With a chest, its DeleteChest event makes this call instead.
    if (!bundleAnim) HideChestCompleteNotify();
}

void UI_Rewards::HideChestCompleteNotify() {
    DestroyChest();
    if (!isReopeningChest) return;

    TellBean(&CharacterArt::DropInBean);
    Run(onUserAcceptedToReopenTimedChestSuccess);
    if (isReopeningChest) StartAfresh();  // The action only replaced the result.
}

void UI_Rewards::CloseRewards() {
    // Cleared before SetState plays "Hide", so that the chest's DeleteChest event removes it
    // without running the accepted action.
    isReopeningChest = false;
    coinCostToReopenChest.reset();
    SetState(States::None);
    PanelManager::Instance->DisableScreen(PanelID::Rewards);

    GameManager::ReturnToMenu(false);
    if (std::exchange(hidMainMenu, false)) PanelManager::Instance->EnableScreen(PanelID::MainMenu);
    TellBean(&CharacterArt::DropInBean);
    GameCamera::instance->OnMainMenuOpened();

    // Taken out before it runs, so the action can show another reward and leave a new one in its
    // place. The offer is cleared further up for the same reason: a reset after this would wipe
    // the new one.
    Run(std::exchange(claimedEvent, {}));
    AskForRatingIfDue();
}
