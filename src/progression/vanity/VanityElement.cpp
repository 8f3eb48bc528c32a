/*
 * Draws one cosmetic in the wardrobe's list and remembers, in the prefs, whether it has been seen.
 * Init ties the element to its item and must come before the other calls that read it; Refresh
 * then sets up the whole look. A press goes to UI_Vanity, which answers through SetSelected and
 * SetEquipped.
 */
#include "progression/vanity/VanityElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "foundation/Consts.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardElementData.h"
#include "progression/rewards/RewardManager.h"
#include "progression/vanity/UI_Vanity.h"
#include "ui/localisation/UILocLabelBase.h"

namespace {

std::string SeenKey(const Cosmetic& item) { return Consts::prefSeenCosmetic + item.id; }

}  // namespace

REGISTER_TYPE(VanityElement);

void VanityElement::Describe(Fields<VanityElement>& fields) {
    FIELDS(nameText, icon, selected, lockedHierarchy, equippedHierarchy, newBadge, unlockLevelRoot, priceRoot,
           unlockLevelText, priceText, rewardElementData);
    METHODS(OnPress);
}

bool VanityElement::IsNew(const ::Cosmetic& item) {
    return item.isOwned && PrefsValueHandler::GetInt(SeenKey(item)) == 0;
}

void VanityElement::Init(const ::Cosmetic& item) {
    cosmetic = &item;
    Owner().name = item.id;
    Refresh();
}

// The badge must be set before SetSelected, which reads it to tell whether the item still has to
// be marked as seen.
void VanityElement::Refresh() {
    const bool isEquipped = InventoryManager::GetEquippedItemId(cosmetic->GetCosmeticType()) == cosmetic->id;
    newBadge->SetActive(IsNew(*cosmetic));
    icon->sprite = cosmetic->icon;
    nameText->SetCSVLineNo(cosmetic->locName);
    SetSelected(isEquipped);
    SetEquipped(isEquipped);
    SetLocked(!cosmetic->isOwned);
    ShowHowToUnlock();
}

// A negative race means that no race unlocks the item, while race 0 is shown. Shards appear from 2
// required upwards.
void VanityElement::ShowHowToUnlock() {
    const int race = RewardManager::GetBeanUnlockLevel(cosmetic->id);
    unlockLevelText->text = race < 0 ? "" : std::to_string(race);
    unlockLevelRoot->SetActive(race >= 0);

    priceText->text = std::to_string(cosmetic->price);
    priceRoot->SetActive(cosmetic->unlockType == UnlockTypes::IAP);

    rewardElementData->ShowShards(cosmetic->amountOwned, cosmetic->shardsRequired);
    rewardElementData->Owner().SetActive(cosmetic->shardsRequired > 1);
}

void VanityElement::SetSelected(bool on) {
    // The badge doubles as the flag for unseen, so the prefs are written only at the first
    // selection.
    if (on && newBadge->IsActiveSelf()) {
        PrefsValueHandler::SetInt(SeenKey(*cosmetic), 1);
        PrefsValueHandler::SaveAllDirtyPrefs();
        newBadge->SetActive(false);
    }
    // After the key is stored, so that the tab's dot already takes this item as seen.
    if (on) UI_Vanity::instance->CheckForNewItems();
    selected->SetActive(on);
}

void VanityElement::OnPress() { UI_Vanity::instance->SelectItem(cosmetic->id); }
