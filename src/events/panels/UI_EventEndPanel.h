#pragma once

#include "events/ThemedEventManager.h"
#include "ui/panels/Panel.h"

#include <deque>

class EventEndSummary;

/// When an event has run out: the prizes still ahead, an offer of more time for coins while there is one, and the end.
/// Events that run out together are shown one after another.
class UI_EventEndPanel final : public Panel {
public:
    using Action = std::function<void()>;

    struct EndEventPanelInfo {
        ThemedEventTypes currentlyShownEvent = ThemedEventTypes::Default;
        std::optional<ThemedEventManager::EventExtensionInfo> eventExtensionInfo;  ///< None when no offer is left.
        Action onEventExtension, onEndEvent;                                       ///< Optional.
    };

    enum class PanelExitType { EventExtended, EventEnded, TryExtendButInsufficientCoins };

    Ref<SceneObject> entryRoot;
    std::deque<EndEventPanelInfo> endedEventsPanelQueue;
    Ref<EventEndSummary> eventEndSummaryTriggered;  ///< Waiting while the player looks for coins in the store.

    static void Describe(Fields<UI_EventEndPanel>& fields);

    void Show(ThemedEventTypes themedEvent, std::optional<ThemedEventManager::EventExtensionInfo> extensionInfo,
              Action onEventExtension = {}, Action onEndEvent = {});
    /// False when nothing was shown: the queue is empty, or another event is still being answered.
    bool TryShowNextEndEventPanel();

private:
    bool IsAnsweredOrBeingAnswered(ThemedEventTypes themedEvent) const;
    void OnPanelExited(EventEndSummary& endSummary, PanelExitType panelExitType);
    void OnUserPerformedActionInStoreAfterFailedToExtendEvent();
    void RemoveFinishedSummaries();
    void DisablePanel() override;

    Ref<EventEndSummary> shownSummary;                    ///< The one being answered.
    std::vector<Ref<EventEndSummary>> finishedSummaries;  ///< Answered, and kept until the screen has gone.
    std::map<ThemedEventTypes, PanelExitType> answers;    ///< The player's last, for each event.
};
