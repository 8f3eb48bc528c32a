/*
 * Shows the pages of ended events one at a time and acts on the player's answers. Show queues a
 * request, and TryShowNextEndEventPanel places its page and hands it OnPanelExited as the
 * callback. An extension or an end is recorded in answers and frees shownSummary for the next
 * request, or for the main menu when none is left. A failed extension goes through the store
 * instead and returns to the same page, which holds back the queue meanwhile.
 */
#include "events/panels/UI_EventEndPanel.h"

#include "core/Log.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/panels/EventEndSummary.h"
#include "progression/vanity/UI_Store.h"
#include "ui/panels/PanelManager.h"

REGISTER_TYPE(UI_EventEndPanel);

void UI_EventEndPanel::Describe(Fields<UI_EventEndPanel>& fields) {
    fields.Inherit<Panel>();
    FIELDS(entryRoot);
}

void UI_EventEndPanel::Show(ThemedEventTypes themedEvent,
                            std::optional<ThemedEventManager::EventExtensionInfo> extensionInfo,
                            Action onEventExtension, Action onEndEvent) {
    // A repeated report is dropped along with its callbacks; the request already held keeps its
    // own.
    if (!IsAnsweredOrBeingAnswered(themedEvent))
        endedEventsPanelQueue.push_back(
            {themedEvent, extensionInfo, std::move(onEventExtension), std::move(onEndEvent)});
    // Whoever made way for this screen gets it back when there is nothing to show.
    if (!TryShowNextEndEventPanel() && !shownSummary && (!IsPanelActive() || IsHiding()))
        PanelManager::Instance->EnableScreen(PanelID::MainMenu);
}

bool UI_EventEndPanel::TryShowNextEndEventPanel() {
    if (shownSummary) return false;  // The next waits until this one has been answered.
    // A request whose event has no page is logged and dropped, and the loop tries the next one.
    while (!endedEventsPanelQueue.empty()) {
        // Moved out first, since pop_front destroys the element.
        EndEventPanelInfo request = std::move(endedEventsPanelQueue.front());
        endedEventsPanelQueue.pop_front();
        const AssetRef<Template> page =
            ThemedEventManager::GetEventEndSummaryEntryForEvent(request.currentlyShownEvent);
        if (!page) {
            Log::Error(
                "{0} does not have an {1} assigned in {2}. This must be resolved if you want to see the Event End "
                "Summary Panel.",
                EnumName(request.currentlyShownEvent), "EventEndSummary", "ThemedEventSettings");
            continue;
        }
        PanelManager& panels = *PanelManager::Instance;
        // A screen on its way out is enabled again, even if it still counts as enabled.
        if (!panels.IsScreenEnabled(PanelID::EndEventPanel) || IsHiding()) panels.EnableScreen(PanelID::EndEventPanel);
        RemoveFinishedSummaries();
        shownSummary = page->Place(entryRoot.Get()).Get<EventEndSummary>();
        shownSummary->SetData(std::move(request), std::bind_front(&UI_EventEndPanel::OnPanelExited, this));
        return true;
    }
    return false;
}

// The manager reports an end again at its next check until the player has answered it, and the menu may pass on such
// a report only once the answer is in: it must not bring back the page of an event just extended or ended.
bool UI_EventEndPanel::IsAnsweredOrBeingAnswered(ThemedEventTypes themedEvent) const {
    const auto isOf = [&](const EndEventPanelInfo& info) { return info.currentlyShownEvent == themedEvent; };
    if ((shownSummary && isOf(shownSummary->summaryInfo())) || std::ranges::any_of(endedEventsPanelQueue, isOf))
        return true;
    // An ended event stays answered for good. An extended one counts as answered only until it
    // expires again, so the player is asked anew when the added time runs out.
    const auto answer = answers.find(themedEvent);
    return answer != answers.end() &&
           (answer->second == PanelExitType::EventEnded || !ThemedEventManager::HasEventExpired(themedEvent));
}

void UI_EventEndPanel::OnPanelExited(EventEndSummary& endSummary, PanelExitType panelExitType) {
    // This refers into the page itself, so it is last read before TryShowNextEndEventPanel, which
    // destroys finished pages.
    const EndEventPanelInfo& info = endSummary.summaryInfo();
    PanelManager& panels = *PanelManager::Instance;
    if (panelExitType == PanelExitType::TryExtendButInsufficientCoins) {
        panels.DisableScreen(PanelID::EndEventPanel);
        // No answer is recorded and shownSummary stays set, so other events wait until the player
        // is back from the store.
        eventEndSummaryTriggered = endSummary;
        UI_Store::onStoreClosed = [this] { OnUserPerformedActionInStoreAfterFailedToExtendEvent(); };
        UI_Store::OpenStoreWithNoChests(UI_Store::StoreEntryType::CameFromEventExtensionFailure);
        return;
    }

    if (panelExitType == PanelExitType::EventExtended) {
        if (info.onEventExtension) info.onEventExtension();
    } else {
        if (info.onEndEvent) info.onEndEvent();
        ThemedEventManager::ScheduleEndActiveEvent(info.currentlyShownEvent, false);
    }
    answers[info.currentlyShownEvent] = panelExitType;
    finishedSummaries.push_back(endSummary);
    // Must be cleared before the next call, which returns at once while a page is being answered.
    shownSummary = nullptr;
    if (!TryShowNextEndEventPanel()) {
        panels.DisableScreen(PanelID::EndEventPanel);
        panels.EnableScreen(PanelID::MainMenu);
    }
}

void UI_EventEndPanel::OnUserPerformedActionInStoreAfterFailedToExtendEvent() {
    PanelManager& panels = *PanelManager::Instance;
    panels.DisableScreen(PanelID::Store);
    panels.EnableScreen(PanelID::EndEventPanel);
    UI_Store::onStoreClosed = {};
    // The same page gets its own data again with a fresh callback, so the player can retry the
    // extension or end the event. The exchange forgets the waiting page, so it is resumed once per
    // store visit.
    if (const Ref<EventEndSummary> summary = std::exchange(eventEndSummaryTriggered, nullptr))
        summary->SetData(summary->summaryInfo(), std::bind_front(&UI_EventEndPanel::OnPanelExited, this));
}

void UI_EventEndPanel::RemoveFinishedSummaries() {
    // The list is emptied before the loop, so each page is destroyed once even though both the
    // next page and DisablePanel call this.
    for (const Ref<EventEndSummary>& summary : std::exchange(finishedSummaries, {}))
        if (summary) summary->Owner().Destroy();
}

void UI_EventEndPanel::DisablePanel() {
    Panel::DisablePanel();
    RemoveFinishedSummaries();
}
