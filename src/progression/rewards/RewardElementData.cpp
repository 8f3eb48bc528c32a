/*
 * Writes a reward's picture, texts and shard progress into whichever parts the layout has. The
 * setters work alone and in any order, and ShowShards combines three of them.
 */
#include "progression/rewards/RewardElementData.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(RewardElementData);

void RewardElementData::Describe(Fields<RewardElementData>& fields) {
    FIELDS(imageIcon, rewardTitle, rewardSubstring, progressBarSlider, shardsObtained, shardsRequired,
           objToActivateWhenItemUnlocked);
}

bool RewardElementData::SetShardsObtainedNum(int shards) {
    if (shardsObtained) shardsObtained->text = std::to_string(shards);
    // The result tells whether the part exists, not whether its text changed.
    return bool(shardsObtained);
}

bool RewardElementData::SetShardsRequiredNum(int shards) {
    if (shardsRequired) shardsRequired->text = std::to_string(shards);
    return bool(shardsRequired);
}

bool RewardElementData::SetProgressBarValue(float value) {
    if (progressBarSlider) progressBarSlider->SetValue(value);
    return bool(progressBarSlider);
}

// Takes a fraction so that the bar can move smoothly between whole shards, while the number is cut
// down: 4.5 of 10 reads 4 and fills 0.45. `required` must not be zero, as it is the divisor.
void RewardElementData::ShowShards(float obtained, int required) {
    SetShardsObtainedNum(static_cast<int>(obtained));
    SetShardsRequiredNum(required);
    SetProgressBarValue(obtained / required);
}

bool RewardElementData::ActivateUnlockObject() {
    // Nothing in this class turns the object off again, so a view that is used twice keeps it
    // showing.
    if (objToActivateWhenItemUnlocked) objToActivateWhenItemUnlocked->SetActive(true);
    return bool(objToActivateWhenItemUnlocked);
}

bool RewardElementData::SetTitleText(LocIDs text) {
    // Takes a localisation id, while SetTitleTextDirectly below is for text that needs no lookup,
    // such as an amount.
    if (rewardTitle) rewardTitle->SetCSVLineNo(text);
    return bool(rewardTitle);
}

bool RewardElementData::SetSubstringText(LocIDs text) {
    if (rewardSubstring) rewardSubstring->SetCSVLineNo(text);
    return bool(rewardSubstring);
}

bool RewardElementData::SetTitleTextDirectly(const std::string& text) {
    if (rewardTitle) rewardTitle->SetTextDirectly(text);
    return bool(rewardTitle);
}

bool RewardElementData::SetSubstringTextDirectly(const std::string& text) {
    if (rewardSubstring) rewardSubstring->SetTextDirectly(text);
    return bool(rewardSubstring);
}

bool RewardElementData::SetImageIcon(const AssetRef<Sprite>& sprite) {
    if (imageIcon) imageIcon->sprite = sprite;
    return bool(imageIcon);
}

// Takes the sprite that the image shows now, and doesn't follow later changes.
bool RewardElementData::SetImageIcon(const Image& image) { return SetImageIcon(image.sprite); }
