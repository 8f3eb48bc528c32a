/*
 * Shows the player's training and buys it one sublevel at a time. Refresh reads UpgradeManager and
 * the coins, and keeps the affordable count and the stat under way, which Tick and Purchase use
 * until the next Refresh. A press goes through the button's own click at once, and Tick repeats it
 * while the finger is down, at intervals from a curve. Completing a milestone switches the button
 * off until its clip reports the end.
 */
#include "progression/training/UpgradeButton.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/training/UpgradeManager.h"
#include "race/GameManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/screens/Bean3DUI.h"
#include "ui/widgets/PaginatorDot.h"

namespace {

constexpr auto& kSlot = Consts::playerUpgradeSlot;

void PlaySound(AudioSoundRelationType sound) { ManagersMaster::AudioFilesSelectionManager()->PlayAudio(sound); }

}  // namespace

REGISTER_TYPE(UpgradeButton);

void UpgradeButton::Describe(Fields<UpgradeButton>& fields) {
    FIELDS(unlockedHierachy, lockedHierachy, raceNumberToUnlockTraining, trainingUnlockedAtRaceNumText, maxLevelRoot,
           levelText, nextLevelText, costText, cantAffordCostText, affordableText, upgradePanelAnim, labelStatSubtitle,
           labelUpgradedStatName, statIcon, dotsRoot, canAffordRoot, cantAffordRoot, upgradeButton, affordableNotifRoot,
           dotTemplate, finalDotTemplate, holdTimeCurve);
    METHODS(Purchase, BuyPressed, BuyReleased, OnLevelUpMomentComplete);
}

void UpgradeButton::OnActivated() {
    // Races are counted from zero here and from one on screen, so 7 is shown as 8.
    trainingUnlockedAtRaceNumText->SetSubstituteStrings(raceNumberToUnlockTraining + 1);
    RefreshLock();
    // A panel deactivated during the milestone clip may have missed OnLevelUpMomentComplete, and
    // its button would stay switched off.
    upgradeButton->interactable = true;
    Refresh();
}

// With training due at 7, race 6 shows the locked side alone. The first activation at 7 shows both
// sides, so that the locked one can play its "Off" clip, and sets the pref; later ones show only
// the unlocked side. A first activation at 8 skips the clip.
void UpgradeButton::RefreshLock() {
    const bool isLocked = GameManager::raceNumber < raceNumberToUnlockTraining;
    const bool unlocksNow = GameManager::raceNumber == raceNumberToUnlockTraining &&
                            PrefsValueHandler::GetInt(Consts::prefHasUserSeenTrainingUnlockAnimBefore) != 1;
    Animator* unlocking = unlocksNow ? lockedHierachy->Find<Animator>() : nullptr;

    unlockedHierachy->SetActive(!isLocked);
    lockedHierachy->SetActive(isLocked || unlocking);
    if (unlocksNow) PrefsValueHandler::SetInt(Consts::prefHasUserSeenTrainingUnlockAnimBefore, 1);
    if (unlocking) unlocking->Play("Off");
}

void UpgradeButton::Refresh() {
    const bool isMax = UpgradeManager::IsMaxLevel(kSlot);
    const int coins = InventoryManager::GetActualCurrency(CurrencyTypes::Coins);
    // Zero at the maximum also makes Tick let go of a held press.
    numAffordable = isMax ? 0 : UpgradeManager::GetNumAffordableSublevels(coins, kSlot);
    maxLevelRoot->SetActive(isMax);
    upgradeButton->Owner().SetActive(!isMax);
    affordableNotifRoot->SetActive(!isMax);
    if (isMax) return;

    currentType = UpgradeManager::GetNextStat(kSlot);
    labelStatSubtitle->SetCSVLineNo(UpgradeManager::GetStatNameId(currentType));
    if (const UpgradeData* stat = UpgradeManager::GetStatData(currentType)) statIcon->sprite = stat->icon;

    costText->text = cantAffordCostText->text = std::to_string(UpgradeManager::GetSublevelCost(kSlot));
    affordableText->text = numAffordable > 99 ? "99+" : std::to_string(numAffordable);
    canAffordRoot->SetActive(numAffordable > 0);
    cantAffordRoot->SetActive(numAffordable == 0);

    // If a milestone took 5 sublevels, 12 bought would give 2 milestones, 5 dots with 12 - 10 = 2
    // filled, and levels 3 and 4 on the labels.
    const int milestones = UpgradeManager::GetMilestoneLevel(kSlot);
    refreshDotData = {.numDots = UpgradeManager::GetSublevelsInMilestone(1),
                      .numFilledDots = UpgradeManager::GetTotalPurchasedSublevels(kSlot) -
                                       UpgradeManager::GetSublevelsInMilestone(milestones),
                      .fromLevel = milestones,
                      .toLevel = milestones + 1};
    RefreshDots();
}

void UpgradeButton::RefreshDots() {
    const auto [numDots, numFilledDots, fromLevel, toLevel] = refreshDotData;
    levelText->text = std::to_string(fromLevel + 1);
    if (nextLevelText) nextLevelText->text = std::to_string(toLevel + 1);

    if (std::ssize(dots) != numDots) {
        for (const Ref<PaginatorDot>& dot : std::exchange(dots, {})) dot->Owner().DestroyNow();
        for (int i = 1; i <= numDots; ++i)
            dots.push_back((i < numDots ? dotTemplate : finalDotTemplate)->Place(dotsRoot.Get()).Get<PaginatorDot>());
    }
    for (int i = 0; i < numDots; ++i) {
        dots[i]->SetFilled(i < numFilledDots);
        dots[i]->SetPageNo(toLevel);
    }
}

void UpgradeButton::Purchase() {
    bool levelledUp = false;
    if (!UpgradeManager::IsMaxLevel(kSlot) && UpgradeManager::Purchase(kSlot, levelledUp)) {
        // currentType still names the stat this purchase counted toward; Refresh may move it on to
        // the next, so it comes last.
        UpgradeManager::PlayUpgradeFX(currentType, *Bean3DUI::instance->PlayerBeanRoot());
        PlaySound(AudioSoundRelationType::UI_UpgradeButton_Success);
        levelledUp ? CelebrateMilestone() : upgradePanelAnim->Play("Upgrade");
    }
    Refresh();
}

void UpgradeButton::CelebrateMilestone() {
    // Tick goes on rescheduling a held press meanwhile, so buying resumes once the clip ends.
    upgradeButton->interactable = false;
    upgradePanelAnim->Play("Upgrade_LevelUp");
    labelUpgradedStatName->SetCSVLineNo(UpgradeManager::GetStatNameId(currentType));
    ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::TrainingLevel);
    PlaySound(AudioSoundRelationType::UI_UpgradeButton_LevelUp);
}

void UpgradeButton::OnLevelUpMomentComplete() { upgradeButton->interactable = true; }

void UpgradeButton::BuyPressed() {
    buyHeld = true;
    // Set before the click is scheduled, because the curve is read at the time held, here 0.
    buyHeldTimestamp = Time::Now();
    ClickAndSchedule();
}

void UpgradeButton::Tick() {
    // A finger still down does not start buying again when coins arrive later.
    if (numAffordable <= 0) buyHeld = false;
    if (buyHeld && Time::Now() > timeOfNextBuy) ClickAndSchedule();
}

void UpgradeButton::ClickAndSchedule() {
    if (upgradeButton->IsInteractable()) upgradeButton->onClick();
    // Counted from now and not from the last due time, so a slow frame brings one purchase and no
    // catching up.
    timeOfNextBuy = Time::Now() + holdTimeCurve.Evaluate(Time::Now() - buyHeldTimestamp);
}
