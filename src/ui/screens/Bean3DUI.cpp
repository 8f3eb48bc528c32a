/*
 * Shows beans and the next obstacle as 3D models behind the interface. Each bean root is a slot
 * with a matching record in beanInfo, which Initialise must size before any slot is filled.
 * SetBean builds a model into a slot and ClearSlot empties it, while UpdateDisplayedBean keeps the
 * player's equipped bean in slot 0. The obstacle is chosen in one step and swapped in another, so
 * that a clip can play between them. BeanBGNotifier passes calls made by name on to the bean in
 * slot 0 or to the rewards screen.
 */
#include "ui/screens/Bean3DUI.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/Helpers.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/UI_Rewards.h"
#include "race/GameManager.h"
#include "race/bean/CharacterArt.h"
#include "race/bean/CharacterCostumes.h"
#include "race/bean/RagdollHelper.h"

REGISTER_TYPE(Bean3DUI);
REGISTER_TYPE(BeanBGNotifier);

void Bean3DUI::UpcomingObstacle::Describe(Fields<UpcomingObstacle>& fields) { FIELDS(art, unlockLevel); }

void Bean3DUI::Describe(Fields<Bean3DUI>& fields) {
    fields.Inherit<Panel>();
    FIELDS(cameraLocator, cameraCosmeticLocator, cameraLootingLocator, cameraMatchmakingLocator, beanRoots, beanShadows,
           beanScale, chestParent, whiteFlashAnim, upcomingObstaclesAnim, upcomingObstacles);
    METHODS(UpdateDisplayedBean);
}

void Bean3DUI::Initialise() {
    instance = this;
    // One empty record for each root; ClearAllBeans takes its number of slots from this list.
    beanInfo.assign(beanRoots.size(), {});
}

void Bean3DUI::OnFirstFrame() {
    UpdateDisplayedBean();
    // The first obstacle is put up at once, with no clip.
    RefreshUpcomingObstacle(GameManager::raceNumber + 1, true);
}

void Bean3DUI::EnablePanel() {
    Panel::EnablePanel();
    for (const Ref<SceneObject>& shadow : beanShadows) shadow->SetActive(false);
    StartRoutine(ShowPlayerBeanSoon());
    beanScale->SetLocalScale(Vec3(1));
    UpdateDisplayedBean();
}

void Bean3DUI::DisablePanel() {
    Panel::DisablePanel();
    // The beans go only now, at the end of the "Off" clip, so they stay visible while the screen
    // leaves.
    ClearAllBeans();
}

Routine Bean3DUI::ShowPlayerBeanSoon() {
    co_await Seconds(0.1f);
    // Guards the indexing below: the records and the first shadow must exist before slot 0 is
    // touched.
    co_await Until([this] { return !beanInfo.empty() && !beanShadows.empty() && beanShadows[0]; });
    SetBeanHidden(0, false);
    beanShadows[0]->SetActive(true);
}

void Bean3DUI::SetBean(int slot, const std::string& beanId, const std::string& costumeId, const std::string& danceId) {
    // Empties the slot first, so that the new model is the only one left visible under the root.
    ClearSlot(slot);
    InventoryManager::LoadBean(beanId);
    SceneObject& model = InventoryManager::GetCosmeticData<Bean>(beanId)->modelTemplate->Place(beanRoots[slot].Get());
    const BeanInfo& info =
        beanInfo[slot] = {beanId, costumeId, danceId, model, model.Get<CharacterArt>(), model.Get<CharacterCostumes>()};

    model.Get<RagdollHelper>().RestArms();
    // An empty dance or costume id means none, and the model is left as its template made it.
    if (!danceId.empty()) info.beanArt->TriggerDance(danceId);
    if (!costumeId.empty()) info.costume->EquipCostume(costumeId);
    // Throws if there are fewer shadows than the slot needs.
    beanShadows.at(slot)->SetActive(true);
}

void Bean3DUI::UpdateDisplayedBean() {
    using InventoryManager::GetEquippedItemId;
    PerformBehavioursWithStackTrace::Destroy(GetBean(0));
    SetBean(0, GetEquippedItemId(CosmeticType::Bean), GetEquippedItemId(CosmeticType::Costume),
            GetEquippedItemId(CosmeticType::Dance));
}

void Bean3DUI::ClearAllBeans() {
    for (int slot = 0; slot < std::ssize(beanInfo); ++slot) ClearSlot(slot);
}

// The record is reset last, because hiding the bean finds it through that record.
void Bean3DUI::ClearSlot(int slot) {
    SetBeanHidden(slot, true);  // It lasts to the end of the frame, and would be drawn inside its successor.
    Helpers::RemoveAllChildren(*beanRoots[slot]);
    beanInfo[slot] = {};
}

void Bean3DUI::SetBeanHidden(int slot, bool hidden) {
    // A slot with no bean is passed over, so clearing an empty one does no harm.
    if (const Ref<SceneObject> bean = GetBean(slot)) bean->SetActive(!hidden);
}

void Bean3DUI::OnEnvironmentChange() {
    whiteFlashAnim->Owner().SetActive(true);
    whiteFlashAnim->Play("Flash");
    RefreshUpcomingObstacle(GameManager::raceNumber + 1, false);
}

void Bean3DUI::RefreshUpcomingObstacle(int level, bool forceInstant) {
    activeLevelIndex = 0;
    // The last entry whose level has been passed wins, so the list should ascend. With unlock
    // levels 0, 5 and 10, level 5 gives entry 0, level 6 gives entry 1 and level 11 gives entry 2.
    // If none is passed, entry 0 is used.
    for (int i = 0; i < std::ssize(upcomingObstacles); ++i)
        if (level > upcomingObstacles[i].unlockLevel) activeLevelIndex = i;

    if (forceInstant)
        UpcomingObstacleSwap();
    else
        upcomingObstaclesAnim->Play("Switch");
}

void Bean3DUI::UpcomingObstacleSwap() {
    // Switching off before on keeps the model visible when both indices are the same. An empty
    // list throws here.
    upcomingObstacles.at(currentUpcomingObstacleIndex).art->SetActive(false);
    currentUpcomingObstacleIndex = activeLevelIndex;
    upcomingObstacles.at(currentUpcomingObstacleIndex).art->SetActive(true);
}

void BeanBGNotifier::Describe(Fields<BeanBGNotifier>& fields) {
    METHODS(TriggerCrushAnticipation, TriggerCrushBean, BundleIntroFinishedNotify, BundleOpenedNotify,
            UpcomingObstacleSwap);
}

// Slot 0 must hold a bean when either crush method is called.
void BeanBGNotifier::TriggerCrushAnticipation() { Bean3DUI::instance->GetBeanArt(0)->TriggerCrushAnticipation(); }
void BeanBGNotifier::TriggerCrushBean() { Bean3DUI::instance->GetBeanArt(0)->TriggerCrushBean(); }
void BeanBGNotifier::BundleIntroFinishedNotify() { UI_Rewards::instance->BundleIntroFinishedNotify(); }
void BeanBGNotifier::BundleOpenedNotify() { UI_Rewards::instance->BundleOpenedNotify(); }
