#pragma once

#include "core/Curve.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "progression/training/UpgradeTypes.h"

class Animator;
class Button;
class Image;
class PaginatorDot;
class Template;
class Text;
class UILocLabelBase;

/// The training panel. A tap buys one sublevel, a held finger goes on buying, and dots count toward the next milestone.
/// It catches up with the game when it is activated, so its screen must activate it.
class UpgradeButton final : public Component {
public:
    struct RefreshDotData {
        int numDots = 0, numFilledDots = 0;
        int fromLevel = 0, toLevel = 0;  ///< Milestones.
    };

    Ref<SceneObject> unlockedHierachy, lockedHierachy;
    int raceNumberToUnlockTraining = 7;  ///< Races won.
    Ref<UILocLabelBase> trainingUnlockedAtRaceNumText;
    Ref<SceneObject> maxLevelRoot;
    Ref<Text> levelText, costText, cantAffordCostText, affordableText;
    Ref<Text> nextLevelText;  ///< Optional.
    Ref<Animator> upgradePanelAnim;
    Ref<UILocLabelBase> labelStatSubtitle, labelUpgradedStatName;
    Ref<Image> statIcon;
    Ref<SceneObject> dotsRoot;
    Ref<SceneObject> canAffordRoot, cantAffordRoot;
    Ref<Button> upgradeButton;
    Ref<SceneObject> affordableNotifRoot;
    AssetRef<Template> dotTemplate, finalDotTemplate;
    Curve holdTimeCurve;  ///< Seconds to the next purchase, by seconds held.

    static void Describe(Fields<UpgradeButton>& fields);

    void Refresh();
    void Purchase();
    void BuyPressed();
    void BuyReleased() { buyHeld = false; }
    /// For the end of the "Upgrade_LevelUp" clip.
    void OnLevelUpMomentComplete();

    void OnActivated() override;
    void OnDeactivated() override { BuyReleased(); }
    void Tick() override;

private:
    void RefreshLock();
    void RefreshDots();
    void ClickAndSchedule();
    void CelebrateMilestone();

    RefreshDotData refreshDotData;
    UpgradeTypes currentType = UpgradeTypes::None;
    std::vector<Ref<PaginatorDot>> dots;
    bool buyHeld = false;
    float timeOfNextBuy = 0, buyHeldTimestamp = 0;  ///< Game time.
    int numAffordable = 0;
};
