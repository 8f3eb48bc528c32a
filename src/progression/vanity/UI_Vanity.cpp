/*
 * Lists the cosmetics of one tab at a time and shows the chosen one on the 3D bean. SelectTab
 * rebuilds the list and selects what is equipped; a press on an element comes back to SelectItem,
 * which moves the highlight, equips the item if it is owned, fills in the details and redraws the
 * bean. The inventory holds what is equipped, while this panel holds what is selected, so an item
 * can be tried on without being owned. Closing the panel goes back to the equipped item.
 */
#include "progression/vanity/UI_Vanity.h"

#include "analytics/telemetry/AnalyticsManager.h"
#include "engine/canvas/ScrollView.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardManager.h"
#include "progression/vanity/UI_Store.h"
#include "progression/vanity/VanityElement.h"
#include "race/camera/GameCamera.h"
#include "race/racers/Player.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupMessageBase.h"
#include "ui/screens/Bean3DUI.h"
#include "ui/screens/MenuManager.h"
#include "ui/widgets/SmoothSlider.h"

namespace {

// A list shorter than the tabs and a gap within it are both passed over. A negative index turns
// into a huge size_t and is passed over too.
void SetActiveIfPresent(const std::vector<Ref<SceneObject>>& objects, size_t index, bool active) {
    if (index < objects.size() && objects[index]) objects[index]->SetActive(active);
}

/// With only one item owned there is nothing to choose, so that one is no news.
bool HoldsNews(const std::vector<Cosmetic*>& items) {
    // With three items listed and one owned, the count is 1 and the tab gets no dot, even if that
    // item still wears its own badge. Once a second is owned, one unseen item among them is
    // enough.
    return std::ranges::count_if(items, &Cosmetic::isOwned) >= 2 &&
           std::ranges::any_of(items, [](const Cosmetic* item) { return VanityElement::IsNew(*item); });
}

// The order of the tests decides. A race counts from 0 up, and a negative one means that no race
// unlocks the item. An unowned item that is not IAP, has no race and needs 1 shard ends at
// Event_LimitedEdition; with 10 shards it would be Vanity_FoundInChests.
void ShowHint(UILocLabelBase& label, const Cosmetic& item) {
    if (item.isOwned || item.unlockType == UnlockTypes::IAP)
        label.SetCSVLineNo(LocIDs::Hint_Vanity);
    else if (const int race = RewardManager::GetBeanUnlockLevel(item.id); race >= 0)
        label.SetCSVLineNo(LocIDs::Training_LockedInstruction, race);
    else
        label.SetCSVLineNo(item.shardsRequired > 1 ? LocIDs::Vanity_FoundInChests : LocIDs::Event_LimitedEdition);
}

void ExplainMissingCoins() {
    PanelManager::Instance->popupController->PopupOrQueue(
        {.titleLabelsID = LocIDs::NotEnoughCoins_Title,
         .imageTemplate = Resources::Load<Template>("UI/Popups/Pictures/NoCoins"),
         .messageLabelsID = LocIDs::NotEnoughCoins_Desc,
         .confirmLabelsID = {LocIDs::Confirm_Ok},
         .confirmEvent = Bindings()});
}

}  // namespace

REGISTER_TYPE(UI_Vanity);

void UI_Vanity::Describe(Fields<UI_Vanity>& fields) {
    fields.Inherit<Panel>();
    FIELDS(tabOrder, selectedTabs, deselectedTabs, tabNotifNewItemDots, elementRoot, beanLayoutTemplate,
           danceLayoutTemplate, costumeLayoutTemplate, buyButton, slidersRoot, strengthSlider, speedSlider,
           recoverySlider, nameLabel, priceLabel, hintLabel);
    // SelectTab is overloaded, so the cast has to pick the version that takes a kind; the bare
    // name would be ambiguous.
    fields.AddMethod<static_cast<void (UI_Vanity::*)(CosmeticType)>(&UI_Vanity::SelectTab)>("SelectTab");
    METHODS(PurchaseSelectedCostume, ViewStore, ReturnToMenu);
}

void UI_Vanity::OnCreated() {
    instance = this;
    scrollRect = elementRoot->FindInParents<ScrollView>();
}

// Needs at least one entry in tabOrder, as at(0) throws on an empty list. The dots are refreshed
// last because selecting the equipped item may just have marked it as seen.
void UI_Vanity::EnablePanel() {
    Panel::EnablePanel();
    GameCamera::instance->OnCosmeticsOpened();
    SelectTab(tabOrder.at(0));
    CheckForNewItems();
}

// Revert comes first, so that the selection is back on an equipped item before the player and the
// 3D bean are refreshed.
void UI_Vanity::DisablePanel() {
    Panel::DisablePanel();
    Revert();
    ManagersMaster::Player->RefreshCosmetics();
    Bean3DUI::instance->UpdateDisplayedBean();
}

// A kind without a tab leaves the open tab as it is.
void UI_Vanity::SelectTab(CosmeticType type) {
    for (int index = 0; index < std::ssize(tabOrder); ++index)
        if (tabOrder[index] == type) SelectTab(index);
}

void UI_Vanity::SelectTab(int index) {
    // Off first, then on: when the open tab is selected again, as on a first opening with tab and
    // index both 0, it must end up lit.
    SetTabSelected(tab, false);
    SetTabSelected(index, true);
    tab = index;

    // The list is emptied before its elements are destroyed, so a lookup in elements cannot come
    // upon one that is going away.
    for (const Ref<VanityElement>& element : std::exchange(elements, {})) element->Owner().DestroyNow();
    for (const Cosmetic* item : GetCosmeticsForTab(GetCosmeticForTab(tab))) CreateElement(*item);
    scrollRect->SetNormalizedPosition(0);
    // Besides showing what is worn, this lets EquipItem point equipedElement and equipedCosmetic
    // at the new tab, which Revert relies on.
    SelectItem(InventoryManager::GetEquippedItemId(GetCosmeticForTab(tab)));
}

// SelectTab has already marked the equipped item as seen, so the loop finds the first other new
// item. If the equipped one was the only news, the loop finds none and it stays selected.
void UI_Vanity::ShowNews() {
    const CosmeticType news = GetNewUncheckedCosmeticTypes();
    const auto tabOfNews = std::ranges::find_if(tabOrder, [news](CosmeticType type) { return HasAny(news, type); });
    if (tabOfNews == tabOrder.end()) return;
    SelectTab(*tabOfNews);
    for (const Ref<VanityElement>& element : elements)
        if (VanityElement::IsNew(*element->Cosmetic())) return SelectItem(element->Cosmetic()->id);
}

void UI_Vanity::SetTabSelected(int index, bool selected) {
    SetActiveIfPresent(selectedTabs, index, selected);
    SetActiveIfPresent(deselectedTabs, index, !selected);
}

// Costumes are those of the equipped bean, not of one that is only being tried on.
std::vector<Cosmetic*> UI_Vanity::GetCosmeticsForTab(CosmeticType type) {
    using namespace InventoryManager;
    const auto listed = [](const auto& items) { return std::vector<Cosmetic*>(items.begin(), items.end()); };
    if (type == CosmeticType::Dance) return listed(GetAvailableDances());
    if (type == CosmeticType::Costume) return listed(GetCostumesForBean(GetEquippedItemId(CosmeticType::Bean)));
    return GetCosmeticsByType(type);
}

// The element keeps a pointer to the item, which must therefore outlive it. A kind other than
// costume or dance gets the bean layout.
void UI_Vanity::CreateElement(const Cosmetic& item) {
    const CosmeticType type = item.GetCosmeticType();
    const AssetRef<Template>& layout = type == CosmeticType::Costume ? costumeLayoutTemplate
                                       : type == CosmeticType::Dance ? danceLayoutTemplate
                                                                     : beanLayoutTemplate;
    elements.emplace_back(layout->Place(elementRoot.Get()).Get<VanityElement>())->Init(item);
}

Ref<VanityElement> UI_Vanity::GetElementForItem(std::string_view id) const {
    for (const Ref<VanityElement>& element : elements)
        if (element->Cosmetic()->id == id) return element;
    return nullptr;
}

// selectedElement and selectedCosmetic are set together, so they are both present or both null; an
// id that the open tab does not list clears them. EquipItem must come before UpdateDisplayedBean,
// which reads the equipped items from the inventory.
void UI_Vanity::SelectItem(const std::string& id) {
    if (selectedElement) selectedElement->SetSelected(false);
    selectedElement = GetElementForItem(id);
    selectedCosmetic = selectedElement ? selectedElement->Cosmetic() : nullptr;
    if (selectedElement) selectedElement->SetSelected(true);

    EquipItem(id);
    ShowDetails();
    UpdateDisplayedBean();
}

void UI_Vanity::ShowDetails() {
    // The cast gives null for a costume, a dance or no selection, and so decides between sliders
    // and hint. With no selection both are hidden.
    const auto* bean = dynamic_cast<const Bean*>(selectedCosmetic);
    slidersRoot->SetActive(bean);
    if (bean) {
        speedSlider->SetValue(bean->speed);
        strengthSlider->SetValue(bean->power);
        recoverySlider->SetValue(bean->recovery);
    }

    hintLabel->Owner().SetActive(selectedCosmetic && !bean);
    buyButton->SetActive(false);  // Also cuts short a press that was meant for the item selected before.
    if (!selectedCosmetic) return;

    nameLabel->SetCSVLineNo(selectedCosmetic->locName);
    ShowHint(*hintLabel, *selectedCosmetic);
    priceLabel->SetTextDirectly(std::to_string(selectedCosmetic->price));
    buyButton->SetActive(!selectedCosmetic->isOwned && selectedCosmetic->unlockType == UnlockTypes::IAP);
}

void UI_Vanity::EquipItem(const std::string& id) {
    const Cosmetic* item = InventoryManager::GetCosmeticData(id);
    if (!item || !item->isOwned) return;

    // The mark moves only once the item is known to be owned, so trying on a locked item leaves it
    // on the one still worn. The element is null if the open tab does not list the item.
    if (equipedElement) equipedElement->SetEquipped(false);
    equipedElement = GetElementForItem(id);
    equipedCosmetic = item;
    if (equipedElement) equipedElement->SetEquipped(true);
    InventoryManager::EquipCosmetic(item->GetCosmeticType(), id);
    CheckForNewItems();  // Another bean brings other costumes.
}

// Goes through SelectItem so that highlight, details and 3D bean change back together.
void UI_Vanity::Revert() {
    if (equipedCosmetic) SelectItem(equipedCosmetic->id);
}

// Only the open tab's kind can come from the selection. With a locked costume selected, the
// costume shown is that one, while the bean and the dance are the equipped ones.
void UI_Vanity::UpdateDisplayedBean() {
    const auto shown = [this](CosmeticType type) {
        const bool isTriedOn = selectedCosmetic && GetCosmeticForTab(tab) == type;
        return isTriedOn ? selectedCosmetic->id : InventoryManager::GetEquippedItemId(type);
    };
    Bean3DUI::instance->SetBean(0, shown(CosmeticType::Bean), shown(CosmeticType::Costume), shown(CosmeticType::Dance));
}

// Works for the selected item of whichever tab is open. Having exactly the price is enough: at
// 500, a player with 500 coins buys and one with 499 gets the popup.
void UI_Vanity::PurchaseSelectedCostume() {
    if (!selectedCosmetic || selectedCosmetic->isOwned) return;
    const Cosmetic& item = *selectedCosmetic;
    if (InventoryManager::GetActualCurrency(CurrencyTypes::Coins) < item.price) return ExplainMissingCoins();

    InventoryManager::SubtractCurrency(CurrencyTypes::Coins, item.price);
    // Must precede EquipItem, which turns away an item that is not owned. Save follows both, so
    // payment, item and equipping are stored together.
    InventoryManager::AddItem(item.id);
    EquipItem(item.id);
    InventoryManager::Save();
    AnalyticsManager::BoughtCosmetic(item.id, tab);

    // The element needs no null test, as selectedCosmetic is only set from one. Refresh drops the
    // lock and, the item now being equipped, marks it as seen at once.
    selectedElement->Refresh();
    ShowDetails();
    ManagersMaster::AudioFilesSelectionManager()->PlayAudio(AudioSoundRelationType::UI_Purchase);
}

void UI_Vanity::ViewStore() {
    if (UI_Store::OpenStore(UI_Store::StoreEntryType::Default)) PanelManager::Instance->DisableScreen(PanelID::Vanity);
}

void UI_Vanity::ReturnToMenu() {
    PanelManager::Instance->DisableScreen(PanelID::Vanity);
    ManagersMaster::MenuManager()->TurnOnMenuElements(0, false);
}

// Kinds are joined as flags. A new costume of another bean does not count until that bean is
// equipped, because the costume tab does not list it before.
CosmeticType UI_Vanity::GetNewUncheckedCosmeticTypes() const {
    CosmeticType types = CosmeticType::Empty;
    for (const CosmeticType type : tabOrder)
        if (HoldsNews(GetCosmeticsForTab(type))) types = types | type;
    return types;
}

void UI_Vanity::CheckForNewItems() {
    const CosmeticType types = GetNewUncheckedCosmeticTypes();
    for (size_t index = 0; index < tabOrder.size(); ++index)
        SetActiveIfPresent(tabNotifNewItemDots, index, HasAny(types, tabOrder[index]));
}
