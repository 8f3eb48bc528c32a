#include "progression/goals/UI_Notifs.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "progression/goals/GoalEntry.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(UI_Notifs);

namespace {

/// The banner's state once it has risen away.
constexpr std::string_view kGoneState = "Gone";

}  // namespace

void UI_Notifs::Describe(Fields<UI_Notifs>& fields) {
    fields.Inherit<Panel>();
    FIELDS(notifTime, goalNotifPanel);
}

void UI_Notifs::OnCreated() {
    Instance = this;
    goalNotifAnim = &goalNotifPanel->Get<Animator>();
    goalNotifEntry = &goalNotifPanel->Get<GoalEntry>();
}

void UI_Notifs::ShowNotif(const InstanceId& goal, bool isEventGoal) {
    PanelManager::Instance->EnableScreen(PanelID::Notifications);
    // Hiding the banner at once, as soon as it is shown, would leave it unseen: it hides when it has risen away.
    if (Instance) Instance->Show(goal, isEventGoal ? NotifTypes::Event : NotifTypes::Goal);
}

void UI_Notifs::Show(const InstanceId& goal, NotifTypes /*type*/) {
    goalNotifEntry->Init(goal);
    goalNotifAnim->SetTrigger("On");
    goalNotifPanel->SetActive(true);
    turnOff.Stop();  // A second goal in quick succession gets the banner's whole time.
    turnOff = StartRoutine(TurnOffAfter(notifTime));
}

void UI_Notifs::RiseAway() {
    if (!goalNotifPanel->IsActiveSelf()) return;
    turnOff.Stop();
    turnOff = StartRoutine(TurnOffAfter(0));
}

void UI_Notifs::Hide() { goalNotifPanel->SetActive(false); }

Routine UI_Notifs::TurnOffAfter(float seconds) {
    co_await Seconds(seconds);
    goalNotifAnim->SetTrigger("Off");
    co_await Until([this] { return goalNotifAnim->IsInState(kGoneState); });
    Hide();
}
