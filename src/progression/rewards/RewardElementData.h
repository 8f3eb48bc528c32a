#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "ui/localisation/LocIDs.h"

class Image;
class Slider;
class Sprite;
class Text;
class UILocLabelBase;

/// The view of one reward. Every part is optional: a setter whose part is missing does nothing, and returns false.
class RewardElementData final : public Component {
public:
    Ref<Image> imageIcon;
    Ref<UILocLabelBase> rewardTitle, rewardSubstring;
    Ref<Slider> progressBarSlider;
    Ref<Text> shardsObtained, shardsRequired;
    Ref<SceneObject> objToActivateWhenItemUnlocked;

    static void Describe(Fields<RewardElementData>& fields);

    bool SetShardsObtainedNum(int shards);
    bool SetShardsRequiredNum(int shards);
    bool SetProgressBarValue(float value);
    /// Both counts and the bar.
    void ShowShards(float obtained, int required);
    bool ActivateUnlockObject();
    bool SetTitleText(LocIDs text);
    bool SetSubstringText(LocIDs text);
    bool SetTitleTextDirectly(const std::string& text);
    bool SetSubstringTextDirectly(const std::string& text);
    bool SetImageIcon(const AssetRef<Sprite>& sprite);
    bool SetImageIcon(const Image& image);
};
