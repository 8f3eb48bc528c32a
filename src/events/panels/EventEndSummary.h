#pragma once

#include "core/Color.h"
#include "events/panels/UI_EventEndPanel.h"

class Image;
class Sprite;
class SuperButton;
class Text;
class UILocLabelBase;

/// An event's page of the end-of-event panel. It reports how the player left it, and changes nothing itself but the
/// coins and the end date of an extension.
class EventEndSummary final : public Component {
public:
    using EndEventPanelInfo = UI_EventEndPanel::EndEventPanelInfo;
    using PanelExitType = UI_EventEndPanel::PanelExitType;
    using OnPanelExitedDelegate = std::function<void(EventEndSummary& endSummary, PanelExitType panelExitType)>;

    Ref<Text> timeRemainingTextComp;
    Ref<SuperButton> endEventButton;  ///< Bound to OnEventEndButtonClicked.
    Ref<SceneObject> rewardEntryLayoutParent;
    Ref<UILocLabelBase> congratulationsAllRewardsUnlockedTxt;
    Ref<SuperButton> eventExtensionButton;  ///< Bound to OnEventExtensionButtonClicked.
    Ref<Image> eventExtensionButtonImg;
    Ref<Text> eventExtensionCostTxt;
    float eventExtensionAnimDuration = 2.5f;  ///< Seconds of the count-up of the new time.
    Ref<SceneObject> prizeContainer;
    Ref<UILocLabelBase> wouldYouLikeToExtendTxt;
    Color colourWhenPlayerHasRequiredGoldForExt = kWhite;
    AssetRef<Sprite> buttonSpriteWhenPlayerHasRequiredGoldForExt;
    Color colourWhenPlayerDoesNotHaveRequiredGoldForExt{1, 0, 0, 1};
    AssetRef<Sprite> buttonSpriteWhenPlayerDoesNotHvaeRequiredGoldForExt;
    OnPanelExitedDelegate onPanelExited;

    static void Describe(Fields<EventEndSummary>& fields);

    const EndEventPanelInfo& summaryInfo() const { return summaryInfo_; }
    void SetData(EndEventPanelInfo endEventPanelInfo, OnPanelExitedDelegate onExited);

    void OnEventExtensionButtonClicked();
    void OnEventEndButtonClicked();

private:
    /// Cards for the rungs not yet reached. False when there are none.
    bool SpawnLockedRewardsData();
    Routine CountUpNewTime();
    void Report(PanelExitType exitType);

    EndEventPanelInfo summaryInfo_;
};
