#pragma once

#include "foundation/InstanceId.h"
#include "progression/goals/GoalTypes.h"
#include "ui/panels/Panel.h"

class GoalEntry;

/// The goals screen: a card for each unlocked slot and a locked one for the next. It pays what the goals' claims earn.
class UI_Goals final : public Panel {
public:
    static inline Ref<UI_Goals> instance;

    Ref<SceneObject> goalRoot;  ///< The cards go here.
    std::vector<Ref<GoalEntry>> goals;

    static void Describe(Fields<UI_Goals>& fields);

    /// Builds the cards anew.
    void Refresh();
    /// Pays the claim, shows what it brought, and rebuilds the cards. Also while the screen is hidden.
    void GoalClaimed(const InstanceId& goal, ClaimedLevel level);

    /// Brings the screen back after a claim's coins.
    static void ShownEventSummaries();
    /// Brings the screen back after a claim's chest.
    static void OnGoalRewardClaimed();

    void OnCreated() override { instance = this; }

private:
    void EnablePanel() override;
    void DisablePanel() override;
    /// Where the coins of a claim fly from: the card, if it is there.
    Vec3 ClaimPoint(const InstanceId& goal) const;
};
