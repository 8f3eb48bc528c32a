#pragma once

#include "ui/panels/Panel.h"

class CharacterArt;
class CharacterCostumes;

/// The little stage behind the menus. The player's bean stands in slot 0, and the rivals join it in the others.
class Bean3DUI final : public Panel {
public:
    /// The artwork that stands on the stage once this many races are won.
    struct UpcomingObstacle {
        Ref<SceneObject> art;
        int unlockLevel = 0;

        static void Describe(Fields<UpcomingObstacle>& fields);
    };

    static inline Ref<Bean3DUI> instance;

    /// Where the game's camera glides to for each view.
    Ref<SceneObject> cameraLocator, cameraCosmeticLocator, cameraLootingLocator, cameraMatchmakingLocator;
    std::vector<Ref<SceneObject>> beanRoots;    ///< One for each slot. A root holds nothing but its bean.
    std::vector<Ref<SceneObject>> beanShadows;  ///< One for each slot, shown while it is taken.
    Ref<SceneObject> beanScale;
    Ref<SceneObject> chestParent;  ///< Where a reward's chest drops.
    Ref<Animator> whiteFlashAnim;
    Ref<Animator> upcomingObstaclesAnim;
    std::vector<UpcomingObstacle> upcomingObstacles;  ///< By rising unlockLevel.

    static void Describe(Fields<Bean3DUI>& fields);

    void Initialise();
    Ref<SceneObject> PlayerBeanRoot() const { return beanRoots.at(0); }

    /// An empty costume or dance id leaves the bean bare, or standing still.
    void SetBean(int slot, const std::string& beanId, const std::string& costumeId, const std::string& danceId);
    /// Shows in slot 0 what the player has equipped.
    void UpdateDisplayedBean();
    void ClearAllBeans();
    void SetBeanHidden(int slot, bool hidden);
    /// Absent for an empty slot.
    Ref<SceneObject> GetBean(int slot) const { return beanInfo.at(slot).beanObject; }
    Ref<CharacterArt> GetBeanArt(int slot) const { return beanInfo.at(slot).beanArt; }

    /// The league has moved on by a race: flashes, and brings on that race's obstacle.
    void OnEnvironmentChange();
    /// `level` is the number of the race to come, counting from 1.
    void RefreshUpcomingObstacle(int level, bool forceInstant);
    /// For the middle of the "Switch" clip.
    void UpcomingObstacleSwap();

    void OnFirstFrame() override;

private:
    struct BeanInfo {
        std::string bean, costumeId, danceId;
        Ref<SceneObject> beanObject;
        Ref<CharacterArt> beanArt;
        Ref<CharacterCostumes> costume;
    };

    void EnablePanel() override;
    void DisablePanel() override;
    void ClearSlot(int slot);
    Routine ShowPlayerBeanSoon();

    int currentUpcomingObstacleIndex = 0;  ///< The artwork that is shown.
    int activeLevelIndex = 0;              ///< The artwork to show.
    std::vector<BeanInfo> beanInfo;
};

/// Passes the events of the clips on the stage on to the stage itself, the player's bean and the rewards screen.
class BeanBGNotifier final : public Component {
public:
    static void Describe(Fields<BeanBGNotifier>& fields);

    void TriggerCrushAnticipation();
    void TriggerCrushBean();
    void BundleIntroFinishedNotify();
    void BundleOpenedNotify();
    void UpcomingObstacleSwap() { Bean3DUI::instance->UpcomingObstacleSwap(); }
};
