#pragma once

#include "foundation/InstanceId.h"
#include "ui/panels/Panel.h"

class GoalEntry;

/// The banner that drops in when a goal is complete, and rises away again. It never takes a touch.
class UI_Notifs final : public Panel {
public:
    enum class NotifTypes { Invalid = -1, Goal, Event };

    static inline Ref<UI_Notifs> Instance;

    float notifTime = 3;              ///< Seconds of game time for which the banner stays.
    Ref<SceneObject> goalNotifPanel;  ///< The banner: a GoalEntry, and an Animator with the triggers "On" and "Off".

    static void Describe(Fields<UI_Notifs>& fields);

    static void ShowNotif(const InstanceId& goal, bool isEventGoal);
    /// Drops the banner in for this goal; it goes again by itself. `type` is not told apart.
    void Show(const InstanceId& goal, NotifTypes type);
    /// Sends the banner away at once, for a screen whose heading lies under it.
    void RiseAway();
    void Hide();

    void OnCreated() override;

private:
    Routine TurnOffAfter(float seconds);

    Ref<Animator> goalNotifAnim;
    Ref<GoalEntry> goalNotifEntry;
    RoutineHandle turnOff;
};
