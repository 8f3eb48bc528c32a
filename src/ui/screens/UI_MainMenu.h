#pragma once

#include "events/ThemedEventManager.h"
#include "ui/panels/Panel.h"

class CountdownTimerEntry;
class TextInput;
class UILocLabelBase;

/// The main menu: the player's name, the ways to the other screens, and the news of the themed events.
class UI_MainMenu final : public Panel {
public:
    static inline Ref<UI_MainMenu> instance;

    Ref<SceneObject> countdownTimerRoot;  ///< The running events' timers go here.
    Ref<SceneObject> goalNotifDot;
    Ref<SceneObject> goalButtonObj;
    Ref<SceneObject> vanityNotifDot;
    Ref<UILocLabelBase> nameHerePlaceholderText;
    Ref<TextInput> input;
    std::vector<Ref<SceneObject>> objectsToHideForFTUE;  ///< Until the first race is won.
    Ref<SceneObject> beanParent;
    Ref<SceneObject> bean3DHierarchy;

    static void Describe(Fields<UI_MainMenu>& fields);

    /// An empty name is not stored, and stands for the default one.
    void OnNameChanged(const std::string& name);
    void StartGame();
    void GoToVanity();
    void GoToSettings();
    /// Asks whether to quit.
    void OnBackButtonPressedOnMainMenu();
    void RefreshTimers();

    void OnCreated() override;

private:
    using ExtensionOffer = std::optional<ThemedEventManager::EventExtensionInfo>;

    void EnablePanel() override;
    void OnNameTyped();
    void ShowName(const std::string& name);
    void SetFirstRaceObjectsShown(bool shown);

    void ListenToEvents();
    void EventTimerSelected(const std::string& timerId);
    void OnThemedEventStarted(ThemedEventTypes event, ThemedEventTriggerType triggerType);
    void OnThemedEventEndedWithExtensionPossible(ThemedEventTypes event, ExtensionOffer extensionInfo);
    void OnThemedEventEnded(ThemedEventTypes) { RefreshTimers(); }
    Routine AnnounceEvent(ThemedEventTypes event);
    Routine ShowWhatsNew(ThemedEventTypes event);
    Routine ShowEndOfEvent(ThemedEventTypes event, ExtensionOffer extensionInfo);
    /// Waits until the menu is in front, and hides it. Each event screen comes back to the menu, so they take turns.
    Routine MakeWayForEventScreen();

    std::vector<Ref<CountdownTimerEntry>> countdownEntries;
    bool hasDisabledFTUEObjects = false;
    bool isSummaryWaiting = false;
    std::vector<Subscription> eventListeners;
};
