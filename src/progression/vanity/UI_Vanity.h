#pragma once

#include "progression/catalogue/Cosmetic.h"
#include "ui/panels/Panel.h"

class ScrollView;
class SmoothSlider;
class UILocLabelBase;
class VanityElement;

/// The wardrobe. Selecting an item tries it on the bean, and equips it too if it is owned.
class UI_Vanity final : public Panel {
public:
    static inline Ref<UI_Vanity> instance;

    std::vector<CosmeticType> tabOrder;  ///< The first is opened first.
    /// By tab. The last two may have gaps.
    std::vector<Ref<SceneObject>> selectedTabs, deselectedTabs, tabNotifNewItemDots;
    Ref<SceneObject> elementRoot;  ///< Within a scroll view.
    AssetRef<Template> beanLayoutTemplate, danceLayoutTemplate, costumeLayoutTemplate;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> slidersRoot;
    Ref<SmoothSlider> strengthSlider, speedSlider, recoverySlider;
    Ref<UILocLabelBase> nameLabel, priceLabel;
    Ref<UILocLabelBase> hintLabel;  ///< Where a costume or dance is found. It takes the place of the sliders.

    static void Describe(Fields<UI_Vanity>& fields);

    void SelectTab(CosmeticType type);
    void SelectTab(int index);
    /// Opens the first tab that holds something new, if one does, and tries that thing on.
    void ShowNews();
    void SelectItem(const std::string& id);
    /// Does nothing for an item that is not owned.
    void EquipItem(const std::string& id);
    /// Takes off what was only being tried on.
    void Revert();
    void PurchaseSelectedCostume();
    /// Stays here if the store will not open.
    void ViewStore();
    void ReturnToMenu();
    void UpdateDisplayedBean();

    static std::vector<Cosmetic*> GetCosmeticsForTab(CosmeticType type);
    CosmeticType GetCosmeticForTab(int index) const { return tabOrder.at(index); }
    /// Absent for an item that the open tab does not list.
    Ref<VanityElement> GetElementForItem(std::string_view id) const;

    /// Empty, and the kind of every tab that holds something new.
    CosmeticType GetNewUncheckedCosmeticTypes() const;
    bool HasNewUncheckedCosmetic() const { return GetNewUncheckedCosmeticTypes() != CosmeticType::Empty; }
    /// Puts a dot on each of those tabs.
    void CheckForNewItems();

    void OnCreated() override;

private:
    void EnablePanel() override;
    void DisablePanel() override;
    void SetTabSelected(int index, bool selected);
    void CreateElement(const Cosmetic& item);
    void ShowDetails();

    Ref<ScrollView> scrollRect;
    Ref<VanityElement> selectedElement, equipedElement;
    const Cosmetic* selectedCosmetic = nullptr;
    const Cosmetic* equipedCosmetic = nullptr;  ///< Of the open tab.
    int tab = 0;
    std::vector<Ref<VanityElement>> elements;
};
