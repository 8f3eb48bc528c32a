#pragma once

#include "engine/scene/SceneObject.h"
#include "events/ThemedEventCurrency.h"

class Canvas;
class CanvasGroup;
class Image;
class RewardDrawer;
class Text;

/// A prize of an event's ladder, on the summary and at the event's end. It has a look for each state but Hidden.
class EventRewardEntry final : public Component {
public:
    enum class States { Hidden, Unlocked, NextPrize, MajorPrize };

    Ref<CanvasGroup> unlockedRoot, nextRewardRoot, majorPrizeRoot;
    Ref<RewardDrawer> rewardDrawer;
    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvas;  ///< Off until the card is given its rung.
    Ref<Image> nextRewardIconObj;
    std::vector<Ref<Text>> requirementTexts;  ///< Each shows the rung's amount.
    States state = States::Hidden;

    static void Describe(Fields<EventRewardEntry>& fields);

    void SetRewardData(const ThemedEventCurrency::ValueRewardPair& reward);
    void SetPrizeType(States newState);

    void OnCreated() override;
};
