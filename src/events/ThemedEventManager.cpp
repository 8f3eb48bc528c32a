/*
 * Keeps the list of running events and moves events in and out of it. Init loads the settings,
 * which the date checks need, starts what is due and sets off a check every minute. A start goes
 * through at once when a transition is allowed; otherwise it waits for Update, which handles
 * starts, extension offers and ends in that order. The seen and ended flags live in prefs with a
 * copy in memory. Listeners for starts and ends also hear of those that came before they
 * subscribed.
 */
#include "events/ThemedEventManager.h"

#include "foundation/CollectionHelpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/goals/GoalManager.h"
#include "ui/localisation/LocManager.h"

namespace ThemedEventManager {
namespace {

using EventList = std::vector<ThemedEventTypes>;

constexpr char kSettingsPath[] = "ThemedEventSettings";
constexpr float kSecondsBetweenChecks = 60;

std::map<ThemedEventTypes, bool> eventsSeenBefore, eventsEnded;
EventList currentEventsOngoing, eventsConcludedDuringThisSession;
// Waiting for the main menu.
EventList eventsMarkedForStart, eventsMarkedForEndWithExtPossible, eventsMarkedForEnd;

Event<ThemedEventTypes, ThemedEventTriggerType> onThemedEventStartedThisSession;
Event<ThemedEventTypes, std::optional<EventExtensionInfo>> onThemedEventEndedWithExtensionPossible;
Event<ThemedEventTypes> onThemedEventEnded;

// Saved flags are found by these exact strings, built from the enumerator's name; changing either
// would make events look unseen or not ended.
std::string GetEventSeenPrefsKey(ThemedEventTypes event) { return EnumName(event) + "Event_Seen"; }
std::string GetEventEndedPrefsKey(ThemedEventTypes event) { return EnumName(event) + "EventEnded"; }

bool ReadOnce(std::map<ThemedEventTypes, bool>& cache, ThemedEventTypes event, const std::string& key) {
    // Prefs are read only on the first request. StartNewEvent later sets the seen pref to 1, but
    // the copy read before that stays false, so the event counts as new for the rest of the
    // session.
    if (!cache.contains(event)) cache[event] = PrefsValueHandler::GetIntInRange(key, 0, 0, 1) == 1;
    return cache[event];
}

ThemedEventTriggerType TriggerTypeOf(ThemedEventTypes event) {
    using enum ThemedEventTriggerType;
    if (HasEventExpired(event)) return EventHasEndedButHasOptionToExtend;
    return HasSeenEventBefore(event) ? NotFirstTimeStarted : StartedForFirstTime;
}

void StartNewEvent(ThemedEventTypes event) {
    if (IsEventActive(event)) return;
    std::erase(eventsConcludedDuringThisSession, event);
    currentEventsOngoing.push_back(event);

    // Has to be read before the pref is written, or a first start would look like a return. The
    // start date is stored only on that first start; storing it at later launches would keep
    // moving the event's end.
    const bool seen = HasSeenEventBefore(event);
    PrefsValueHandler::SetInt(GetEventSeenPrefsKey(event), 1);
    if (!seen) StoreEventStartDateToPrefs(event, CurrentTime());
    onThemedEventStartedThisSession(event, seen ? TriggerTypeOf(event) : ThemedEventTriggerType::StartedForFirstTime);
    RefreshCountdownTimers(event);
}

void TriggerEndOfEventWithPossibleExtension(ThemedEventTypes event) {
    if (IsEventActive(event)) onThemedEventEndedWithExtensionPossible(event, TryGetNextEventExtensionDetails(event));
}

void EndActiveEvent(ThemedEventTypes event) {
    if (!std::erase(currentEventsOngoing, event)) return;
    PrefsValueHandler::SetInt(GetEventEndedPrefsKey(event), 1);
    // The copy must change too, since GetHasUserEndedEvent no longer looks at the pref once it has
    // read it, and the next check would start the event again.
    eventsEnded[event] = true;
    eventsConcludedDuringThisSession.push_back(event);
    onThemedEventEnded(event);
}

/// One that the player has ended is over for good, even when its end lies ahead again (a clock set back).
bool IsDueToStart(ThemedEventTypes event, DateTime now) {
    const std::optional<EventDates> dates = GetEventStartEndDate(event);
    // The margin is one check interval: with a stored start of 12:00:00, a clock at 11:59:30
    // passes and one at 11:58:30 does not. The end is not looked at, so an expired event that was
    // never ended starts again at launch and can be offered an extension.
    return dates && now >= dates->start - TimeSpan::FromSeconds(kSecondsBetweenChecks) && !GetHasUserEndedEvent(event);
}

void CheckForEventStartOrEnd(bool forceEventStart) {
    const DateTime now = CurrentTime();
    for (const ThemedEventTypes event : kThemedEvents) {
        if (IsEventActive(event)) continue;
        if (!settings->eventDates.Has(event))
            Log::Warning("Event [{0}] is being checked for Event Start. But {0} has not been set up in the {1} yet. "
                         "You'll need to set it up first.",
                         EnumName(event), kSettingsPath);
        else if (IsDueToStart(event, now))
            ScheduleStartNewEvent(event, forceEventStart);
    }
    // The list is fetched afresh, so it includes events started just above. One without an end
    // date falls back to now, which is not before now, and is left running.
    for (const ThemedEventTypes event : CurrentEvents())
        if (GetEventEndDate(event).value_or(now) < now) ScheduleEndActiveEvent(event, true);
}

Routine CheckForEventStartOrEndEveryMinute() {
    for (;;) {
        co_await Seconds(kSecondsBetweenChecks);
        CheckForEventStartOrEnd(false);
    }
}

/// An event goal's chest opens by itself.
void UpdateEventGoals() {
    for (const GoalRotations rotation : GetGoalsForCurrentEvents())
        for (const InstanceId& id : GoalManager::GetActiveGoals(rotation))
            if (GoalManager::GetGoalClaimLevel(id) == ClaimedLevel::Coins && GoalManager::CanClaimGoal(id) &&
                IsAbleToShowGoalChest())
                GoalManager::ClaimGoal(id, true);
}

}  // namespace

void Init() {
    settings = Resources::Load<ThemedEventSettings>(kSettingsPath);
    // Forced starts skip the wait for the menu, so the running events are known as soon as Init
    // returns.
    CheckForEventStartOrEnd(true);
    // Not on the player's racer, whose routines end whenever the menu hides it.
    ManagersMaster::instance->StartRoutine(CheckForEventStartOrEndEveryMinute());
}

void Update() {
    if (IsAbleToTransitionEvent()) {
        // Each list is emptied before its entries are handled, so whatever a listener adds to that
        // same list waits for the next Update instead of changing a list being walked.
        std::ranges::for_each(std::exchange(eventsMarkedForStart, {}), StartNewEvent);
        std::ranges::for_each(std::exchange(eventsMarkedForEndWithExtPossible, {}),
                              TriggerEndOfEventWithPossibleExtension);
        std::ranges::for_each(std::exchange(eventsMarkedForEnd, {}), EndActiveEvent);
    }
    UpdateEventGoals();
}

EventList CurrentEvents() { return currentEventsOngoing; }
EventList EventsConcludedDuringThisSession() { return eventsConcludedDuringThisSession; }

std::optional<ThemedEventTypes> FirstActiveEvent() {
    return currentEventsOngoing.empty() ? std::nullopt : std::optional(currentEventsOngoing.front());
}

bool IsEventActive(ThemedEventTypes event) { return Helpers::ArrayContains(currentEventsOngoing, event); }
bool IsAnyEventActive(std::span<const ThemedEventTypes> events) { return std::ranges::any_of(events, IsEventActive); }
bool HasSeenEventBefore(ThemedEventTypes event) {
    return ReadOnce(eventsSeenBefore, event, GetEventSeenPrefsKey(event));
}
bool GetHasUserEndedEvent(ThemedEventTypes event) { return ReadOnce(eventsEnded, event, GetEventEndedPrefsKey(event)); }

std::string GetLocalisedEventName(ThemedEventTypes event) { return LocManager::instance->Get(GetNameForEvent(event)); }

bool IsAbleToQueueEndOfEventSummary(ThemedEventTypes event) {
    return !Helpers::ArrayContains(eventsMarkedForEndWithExtPossible, event) && !IsExtensionBeingOffered();
}

bool ScheduleStartNewEvent(ThemedEventTypes event, bool forceEventStart) {
    if (IsEventActive(event)) return false;
    if (forceEventStart || IsAbleToTransitionEvent())
        StartNewEvent(event);
    else
        Helpers::AddUniqueValue(eventsMarkedForStart, event);
    return true;
}

bool ScheduleEndActiveEvent(ThemedEventTypes event, bool checkIfCanBeExtended) {
    if (!IsEventActive(event)) return false;
    if (checkIfCanBeExtended) {
        // The offer is queued even when the menu is up, and Update delivers it. The minute check
        // comes back here while an expired event runs, so this test keeps the event from being
        // queued twice.
        if (IsAbleToQueueEndOfEventSummary(event)) eventsMarkedForEndWithExtPossible.push_back(event);
    } else if (IsAbleToTransitionEvent()) {
        EndActiveEvent(event);
    } else {
        Helpers::AddUniqueValue(eventsMarkedForEnd, event);
    }
    return true;
}

bool ScheduleEndActiveEvent(std::string_view themedEventId) {
    const auto event = EnumFromName<ThemedEventTypes>(themedEventId);
    return event && ScheduleEndActiveEvent(*event, true);
}

Subscription AddListenerForWhenEventStartsThisSession(ThemedEventStartedDelegate callback) {
    if (!callback) return {};
    const Subscription subscription = onThemedEventStartedThisSession.Subscribe(callback);
    // An event first started this session is still reported as StartedForFirstTime, unless it has
    // expired since, because its seen flag was read before it was written.
    for (const ThemedEventTypes event : CurrentEvents()) callback(event, TriggerTypeOf(event));
    return subscription;
}

Subscription
AddListenerFroWhenEventEndsWithEventExtensionPossible(ThemedEventEndedWithExtensionPossibleDelegate callback) {
    return callback ? onThemedEventEndedWithExtensionPossible.Subscribe(std::move(callback)) : Subscription();
}

Subscription AddListenerForWhenEventEnds(ThemedEventEndedDelegate callback) {
    if (!callback) return {};
    const Subscription subscription = onThemedEventEnded.Subscribe(callback);
    std::ranges::for_each(EventsConcludedDuringThisSession(), callback);
    return subscription;
}

}  // namespace ThemedEventManager
