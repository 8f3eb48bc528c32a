/*
 * Forwards GoalManager's completion and claim events to the goal notifications and the goals
 * screen, from subscriptions made on the first frame and held in the component.
 */
#include "progression/goals/GoalListener.h"

#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "progression/goals/GoalManager.h"
#include "progression/goals/UI_Goals.h"
#include "progression/goals/UI_Notifs.h"

REGISTER_TYPE(GoalListener);

void GoalListener::OnFirstFrame() {
    completions = GoalManager::onGoalComplete.Subscribe([](InstanceId goal) {
        const GoalInstance* completed = GoalManager::GetGoalInstance(goal);
        // An unknown goal still gets its notification, with false as the second argument.
        UI_Notifs::ShowNotif(goal, completed && ThemedEventManager::IsGoalCurrentlyActionable(completed->rotation));
    });
    claims = GoalManager::onGoalClaimed.Subscribe([](InstanceId goal, ClaimedLevel level) {
        if (UI_Goals::instance) UI_Goals::instance->GoalClaimed(goal, level);
    });
}
