/*
 * Fills one prize card and switches its look. A new card starts hidden with its canvas off,
 * SetRewardData writes the amount and prize and turns the canvas on, and SetPrizeType picks which
 * root group is visible. The two calls are independent, so a card given its data still shows none
 * of the roots until it also gets a state.
 */
#include "events/panels/EventRewardEntry.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardDrawer.h"
#include "ui/widgets/CanvasGroupExtension.h"

REGISTER_TYPE(EventRewardEntry);

void EventRewardEntry::Describe(Fields<EventRewardEntry>& fields) {
    FIELDS(unlockedRoot, nextRewardRoot, majorPrizeRoot, rewardDrawer, canvasGroup, canvas, nextRewardIconObj,
           requirementTexts, state);
}

void EventRewardEntry::OnCreated() {
    SetPrizeType(States::Hidden);
    if (canvas) canvas->SetEnabled(false);
}

void EventRewardEntry::SetRewardData(const ThemedEventCurrency::ValueRewardPair& reward) {
    for (const Ref<Text>& text : requirementTexts) text->text = std::to_string(reward.amount);
    if (canvasGroup) CanvasGroupExtension::SetCanvasGroupActive(*canvasGroup, true);
    if (canvas) canvas->SetEnabled(true);
    if (rewardDrawer) rewardDrawer->SetReward(reward.reward);
    // A reward without cosmetic data leaves the icon as it was.
    if (const Cosmetic* item = InventoryManager::GetCosmeticData(reward.reward); item && nextRewardIconObj)
        nextRewardIconObj->sprite = item->icon;
}

void EventRewardEntry::SetPrizeType(States newState) {
    // All roots go off first, so at most one is on afterwards. Hidden matches none of them below
    // and leaves the card blank.
    for (const Ref<CanvasGroup>& root : {unlockedRoot, nextRewardRoot, majorPrizeRoot})
        if (root) CanvasGroupExtension::SetCanvasGroupActive(*root, false);
    const Ref<CanvasGroup> shown = newState == States::MajorPrize  ? majorPrizeRoot
                                   : newState == States::NextPrize ? nextRewardRoot
                                   : newState == States::Unlocked  ? unlockedRoot
                                                                   : Ref<CanvasGroup>();
    if (shown) CanvasGroupExtension::SetCanvasGroupActive(*shown, true);
    state = newState;
}
