#pragma once

#include "engine/scene/SceneObject.h"

class Image;
class RewardElementData;
class Text;
class UILocLabelBase;
struct Cosmetic;

/// One bean, costume or dance in the wardrobe's list.
class VanityElement final : public Component {
public:
    Ref<UILocLabelBase> nameText;
    Ref<Image> icon;
    Ref<SceneObject> selected, lockedHierarchy, equippedHierarchy, newBadge;

    // The three ways to come by a locked item, of which at most one is shown.
    Ref<SceneObject> unlockLevelRoot, priceRoot;
    Ref<Text> unlockLevelText, priceText;
    Ref<RewardElementData> rewardElementData;  ///< Its shards.

    static void Describe(Fields<VanityElement>& fields);

    /// Owned, and never yet selected.
    static bool IsNew(const ::Cosmetic& item);

    const ::Cosmetic* Cosmetic() const { return cosmetic; }
    void Init(const ::Cosmetic& item);
    void Refresh();
    /// Selecting it takes away its badge for good.
    void SetSelected(bool on);
    void SetEquipped(bool equipped) { equippedHierarchy->SetActive(equipped); }
    void SetLocked(bool locked) { lockedHierarchy->SetActive(locked); }
    void OnPress();

private:
    void ShowHowToUnlock();

    const ::Cosmetic* cosmetic = nullptr;
};
