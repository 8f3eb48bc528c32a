/*
 * Shows event pages one after another on the event summary screen. Both public ways in enable the
 * screen, set currencyChanges and enter ShowThemesInternal at index 0. Each page gets a callback
 * that enters it again at the next index, and when no index is left the screen is disabled and the
 * completion action runs. The exit action is static, so it is stored apart from the panel and
 * outlives a single showing.
 */
#include "events/panels/UI_EventSummary.h"

#include "core/Log.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/ThemedEventManager.h"
#include "events/panels/EventSummaryEntry.h"
#include "foundation/CollectionHelpers.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(UI_EventSummary);

void UI_EventSummary::Describe(Fields<UI_EventSummary>& fields) {
    fields.Inherit<Panel>();
    FIELDS(entryRoot);
}

void UI_EventSummary::ShowEventSummaryPanel(Action onExit) {
    // Stored before Show, because with no page to show the completion runs inside that very call
    // and would find no action.
    onSummaryPanelExit = std::move(onExit);
    UIManager::EventSummary()->Show(ThemedEventManager::CurrentEvents());
}

void UI_EventSummary::Show(const std::vector<ThemedEventTypes>& themes) {
    PanelManager::Instance->EnableScreen(PanelID::EventSummary);
    // Drops what an earlier progress showing left, so these pages are given no changes.
    currencyChanges = {};
    ShowThemesInternal(0, themes, RunExitOnce);
}

void UI_EventSummary::ShowAndProgressNecessaryEntries(Action complete) {
    PanelManager::Instance->EnableScreen(PanelID::EventSummary);
    // Must come before DetermineThemesToShow, which reads this member.
    currencyChanges = InventoryManager::GetAndClearCurrencyChanges();
    ShowThemesInternal(0, DetermineThemesToShow(), [complete = std::move(complete)] {
        RunExitOnce();
        if (complete) complete();
    });
}

// Pages follow the order of kThemedEvents, not that of the changes. A currency counts when its key
// is present, whatever amount it holds.
std::vector<ThemedEventTypes> UI_EventSummary::DetermineThemesToShow() const {
    std::vector<ThemedEventTypes> themes;
    // One page shows all of an event's bars, however many of its currencies rose.
    for (const ThemedEventTypes event : kThemedEvents)
        for (const AssetRef<ThemedEventCurrency>& record : ThemedEventManager::GetEventCurrencysForEvent(event))
            if (currencyChanges.contains(record->currencyType)) Helpers::AddUniqueValue(themes, event);
    return themes;
}

void UI_EventSummary::ShowThemesInternal(size_t index, std::vector<ThemedEventTypes> themes, Action complete) {
    hasShownAll = false;
    // With two themes, the calls at 0 and 1 clear the page before them, while the call at 2 leaves
    // the last one to DisablePanel.
    if (index < themes.size()) RemoveCurrentEntry();
    // A page that cannot be made is passed over, so that the player is never left on an empty screen.
    for (; index < themes.size(); ++index) {
        const ThemedEventTypes event = themes[index];
        const AssetRef<Template> page = ThemedEventManager::GetEventSummaryEntryForEvent(event);
        if (!page) {
            Log::Error("{0} does not have an {1} assigned in {2}. This must be resolved if you want to see the Event "
                       "Summary Panel.",
                       EnumName(event), "EventSummaryEntry", "ThemedEventSettings");
            continue;
        }
        currentEntry = page->Place(entryRoot.Get()).Get<EventSummaryEntry>();
        // The callback holds its own copies of the list and the action, since this call has
        // returned by the time a later page ends.
        currentEntry->Show(event, currencyChanges,
                           [this, index, themes, complete] { ShowThemesInternal(index + 1, themes, complete); });
        return;
    }
    // Set before the screen is disabled, because DisablePanel reads it to decide whether the last
    // page goes.
    hasShownAll = true;
    PanelManager::Instance->DisableScreen(PanelID::EventSummary);
    if (complete) complete();
}

void UI_EventSummary::RemoveCurrentEntry() {
    if (currentEntry) currentEntry->Owner().Destroy();
    currentEntry = nullptr;
}

void UI_EventSummary::DisablePanel() {
    Panel::DisablePanel();
    if (hasShownAll) RemoveCurrentEntry();
}

void UI_EventSummary::RunExitOnce() {
    // The static is emptied before the call, so an exit action may store a new one without losing
    // it, and a second run finds nothing.
    if (const Action exit = std::exchange(onSummaryPanelExit, {})) exit();
}
