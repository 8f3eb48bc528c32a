#pragma once

#include "events/ThemedEventTypes.h"
#include "progression/inventory/InventoryManager.h"
#include "ui/panels/Panel.h"

class EventSummaryEntry;

/// How far the player has come in each event, one event at a time. Each page is made from the event's template.
class UI_EventSummary final : public Panel {
public:
    using Action = std::function<void()>;

    static inline Action onSummaryPanelExit;  ///< Runs once, when the pages of the last showing are done.

    Ref<SceneObject> entryRoot;
    InventoryManager::CurrencyChanges currencyChanges;
    Ref<EventSummaryEntry> currentEntry;

    static void Describe(Fields<UI_EventSummary>& fields);

    /// Every running event, as it stands. `onExit` runs when the player has seen them all.
    static void ShowEventSummaryPanel(Action onExit);
    void Show(const std::vector<ThemedEventTypes>& themes);
    /// The events whose currencies rose since the last showing, with the prizes that they have reached.
    void ShowAndProgressNecessaryEntries(Action complete);
    std::vector<ThemedEventTypes> DetermineThemesToShow() const;

private:
    void ShowThemesInternal(size_t index, std::vector<ThemedEventTypes> themes, Action complete);
    void RemoveCurrentEntry();
    void DisablePanel() override;
    static void RunExitOnce();

    bool hasShownAll = false;  ///< The last page goes with the screen, and no sooner.
};
