/*
 * Shows the themed events on the main menu: countdown entries for the running ones, and a screen
 * or pop-up when one starts or ends. The listeners start routines that wait for their moment, so
 * several can be pending at once. Those that open an event screen go through
 * MakeWayForEventScreen, which hides the menu, so the next one can go on only when the menu is
 * back. isSummaryWaiting merges the summaries of several starts into one, and makes an
 * end-of-event routine that begins meanwhile wait for it.
 */
#include "engine/animation/Animator.h"
#include "engine/resources/Template.h"
#include "events/panels/UI_EventEndPanel.h"
#include "events/panels/UI_EventSummary.h"
#include "foundation/Consts.h"
#include "foundation/countdowns/CountdownTimerEntry.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopupMessageBase.h"
#include "ui/screens/UI_MainMenu.h"
#include "ui/widgets/SuperButton.h"

namespace {

bool IsSplashGone() { return !PanelManager::Instance->IsScreenEnabled(PanelID::Splash); }

void ShowSummary() {
    UI_EventSummary::ShowEventSummaryPanel([] { PanelManager::Instance->EnableScreen(PanelID::MainMenu); });
}

}  // namespace

void UI_MainMenu::ListenToEvents() {
    using namespace ThemedEventManager;
    // Each callback holds a plain `this`, so the subscriptions are stored in the menu itself.
    eventListeners = {
        AddListenerForWhenEventStartsThisSession(std::bind_front(&UI_MainMenu::OnThemedEventStarted, this)),
        AddListenerFroWhenEventEndsWithEventExtensionPossible(
            std::bind_front(&UI_MainMenu::OnThemedEventEndedWithExtensionPossible, this)),
        AddListenerForWhenEventEnds(std::bind_front(&UI_MainMenu::OnThemedEventEnded, this)),
    };
}

void UI_MainMenu::RefreshTimers() {
    // The exchange empties the list before anything is destroyed, and the loop below fills it
    // afresh, so a refresh does not double an entry.
    for (const Ref<CountdownTimerEntry>& entry : std::exchange(countdownEntries, {})) entry->Owner().Destroy();

    for (const ThemedEventTypes event : ThemedEventManager::CurrentEvents()) {
        const AssetRef<Template> timer = ThemedEventManager::GetEventCountdownTimerEntryForEvent(event);
        if (!timer) {
            Log::Error("{0} does not have an {1} assigned in {2}. This must be resolved.", EnumName(event),
                       "CountdownTimerEntry", "ThemedEventSettings");
            continue;
        }
        CountdownTimerEntry& entry = timer->Place(countdownTimerRoot.Get()).Get<CountdownTimerEntry>();
        entry.SetCountdownId(ThemedEventManager::GetEventCountdownTimeEndId(event),
                             std::bind_front(&UI_MainMenu::EventTimerSelected, this));
        countdownEntries.push_back(entry);
    }
}

// The id is ignored, since the same summary opens whichever timer is tapped. Its callback turns
// the menu on again.
void UI_MainMenu::EventTimerSelected(const std::string&) {
    PanelManager::Instance->DisableScreen(PanelID::MainMenu);
    ShowSummary();
}

void UI_MainMenu::OnThemedEventStarted(ThemedEventTypes event, ThemedEventTriggerType) {
    // The flag is set when the menu is enabled before the first race. From then on an event that
    // starts brings neither an announcement nor a refresh of the timers.
    if (hasDisabledFTUEObjects) return;
    StartRoutine(AnnounceEvent(event));
    RefreshTimers();
}

void UI_MainMenu::OnThemedEventEndedWithExtensionPossible(ThemedEventTypes event, ExtensionOffer extensionInfo) {
    StartRoutine(ShowEndOfEvent(event, extensionInfo));
}

Routine UI_MainMenu::AnnounceEvent(ThemedEventTypes event) {
    co_await Until([] { return static_cast<bool>(PanelManager::Instance); });
    if (PrefsValueHandler::GetInt(Consts::prefRaceNumber) <= 0) {
        co_await ShowWhatsNew(event);
    } else if (!std::exchange(isSummaryWaiting, true)) {  // One summary covers every running event.
        co_await MakeWayForEventScreen();
        // Cleared only once the menu has been told to go, so a waiting ShowEndOfEvent still has to
        // wait until the menu is back.
        isSummaryWaiting = false;
        ShowSummary();
    }
}

Routine UI_MainMenu::ShowWhatsNew(ThemedEventTypes event) {
    const AssetRef<Template> layout = ThemedEventManager::GetEventWhatsNewPanelForEvent(event);
    if (!layout) {
        Log::Error("{0} does not have an {1} assigned in {2}. Therefore, we cannot show a What's New Popup",
                   EnumName(event), "PopupWindowContainer", "ThemedEventSettings");
        co_return;
    }
    const Ref<PopupMessageBase> popups = PanelManager::Instance->popupController;
    // The layout is handed over before it is asked for by its popupId, and the wait in between
    // keeps the pop-up back until the splash screen is gone.
    popups->AddOrReplacePopup(layout);
    co_await Until(IsSplashGone);
    popups->PopupOrQueue(layout->Peek().Get<PopupWindowContainer>().popupId);
}

Routine UI_MainMenu::ShowEndOfEvent(ThemedEventTypes event, ExtensionOffer extensionInfo) {
    co_await Until([this] { return !isSummaryWaiting; });
    co_await MakeWayForEventScreen();
    UIManager::EventEndPanel()->Show(event, extensionInfo);
}

Routine UI_MainMenu::MakeWayForEventScreen() {
    // All three must hold in the same check: a menu that is playing its hiding clip is already
    // making way for something else, and does not count as in front.
    co_await Until([this] { return IsSplashGone() && IsPanelActive() && !anim().IsInState(offTransitionName); });
    // A press still in flight on the menu would open its own screen over the event's once it lands.
    for (const Ref<SuperButton> button : Owner().FindAllInChildren<SuperButton>()) button->CancelPress();
    // Read before DisableScreen, which can change the animator's state.
    const bool isStillArriving = anim().IsInState(onTransitionName);
    PanelManager::Instance->DisableScreen(PanelID::MainMenu);
    // The hiding clip starts from the whole menu, which would flash up between two event screens.
    if (isStillArriving) PanelManager::Instance->DisableScreenInstant(PanelID::MainMenu);
}
