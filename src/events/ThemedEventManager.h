#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "events/ThemedEventLookups.h"

/// Runs the seasonal events. One that is switched on starts at the player's first launch with it, and lasts its days;
/// then it stays running, expired, until the player extends or ends it. Starts and ends wait for the main menu.
/// Dates are UTC. ThemedEventLookups.h has the per-event values.
namespace ThemedEventManager {

using EventExtensionInfo = ThemedEventSettings::EventExtensionInfo;
using ValueRewardPair = ThemedEventCurrency::ValueRewardPair;

/// Empty until Init.
inline AssetRef<ThemedEventSettings> settings = std::make_shared<ThemedEventSettings>();

void Init();
void Update();

// Which events run.

/// In the order in which they started.
std::vector<ThemedEventTypes> CurrentEvents();
std::vector<ThemedEventTypes> EventsConcludedDuringThisSession();
std::optional<ThemedEventTypes> FirstActiveEvent();
bool IsEventActive(ThemedEventTypes themedEvent);
bool IsAnyEventActive(std::span<const ThemedEventTypes> themedEvents);
inline bool IsAnEventCurrentlyActive() { return FirstActiveEvent().has_value(); }
/// In an earlier launch.
bool HasSeenEventBefore(ThemedEventTypes themedEvent);
bool GetHasUserEndedEvent(ThemedEventTypes themedEvent);
std::string GetLocalisedEventName(ThemedEventTypes themedEvent);

// Starting and ending.

/// True while the main menu is up.
bool IsAbleToTransitionEvent();
/// False while the event's offer of an extension is waiting or being answered.
bool IsAbleToQueueEndOfEventSummary(ThemedEventTypes themedEvent);
/// False when it is running already.
bool ScheduleStartNewEvent(ThemedEventTypes themedEvent, bool forceEventStart);
/// Offers an extension, or without `checkIfCanBeExtended` ends it for good. False when it is not running.
bool ScheduleEndActiveEvent(ThemedEventTypes themedEvent, bool checkIfCanBeExtended);
bool ScheduleEndActiveEvent(std::string_view themedEventId);

// Listeners.

using ThemedEventStartedDelegate = std::function<void(ThemedEventTypes, ThemedEventTriggerType)>;
using ThemedEventEndedWithExtensionPossibleDelegate =
    std::function<void(ThemedEventTypes, std::optional<EventExtensionInfo>)>;
using ThemedEventEndedDelegate = std::function<void(ThemedEventTypes)>;

/// Hears at once of the events that are running.
[[nodiscard]] Subscription AddListenerForWhenEventStartsThisSession(ThemedEventStartedDelegate callback);
[[nodiscard]] Subscription
AddListenerFroWhenEventEndsWithEventExtensionPossible(ThemedEventEndedWithExtensionPossibleDelegate callback);
/// Hears at once of the events that have ended since launch.
[[nodiscard]] Subscription AddListenerForWhenEventEnds(ThemedEventEndedDelegate callback);

inline void RemoveListenerForWhenEventStartsThisSession(Subscription& listener) { listener = {}; }
inline void RemoveListenerFroWhenEventEndsWithEventExtensionPossible(Subscription& listener) { listener = {}; }
inline void RemoveListenerForWhenEventEnds(Subscription& listener) { listener = {}; }

// Dates. An event that is switched off has none.

struct EventDates {
    DateTime start, end;
};

DateTime CurrentTime();
/// Now, for one that has yet to start.
std::optional<DateTime> GetEventStartDate(ThemedEventTypes themedEvent);
std::optional<DateTime> GetEventEndDate(ThemedEventTypes themedEvent);
std::optional<EventDates> GetEventStartEndDate(ThemedEventTypes themedEvent);
/// Of a running event; negative once it has expired.
std::optional<TimeSpan> GetRemainingEventTime(ThemedEventTypes type);
/// One that is switched off has expired if the player ever saw it.
bool HasEventExpired(ThemedEventTypes themedEvent);
bool HasAnyEventExpired(std::span<const ThemedEventTypes> themedEvents);

std::optional<EventExtensionInfo> TryGetNextEventExtensionDetails(ThemedEventTypes themedEvent);
/// Takes the next offer, if there is one. The caller takes the coins.
bool TryExtendEventEndTime(ThemedEventTypes themedEvent);

/// The countdown over the event's whole length.
std::string GetEventCountdownTimeStartId(ThemedEventTypes themedEvent);
/// The countdown to its end that the menu shows.
std::string GetEventCountdownTimeEndId(ThemedEventTypes themedEvent);

// Reward ladders. A rung is reached when the amount is at least its own. Null stands for no such thing.

const ThemedEventCurrency* TryGetEventCurrencyData(CurrencyTypes currencyType);
int GetMaximumCurrencyRewardAmount(CurrencyTypes currencyType);
/// The index of the rung being climbed to, or of the top one; -1 without rungs.
int GetEventRewardLevel(CurrencyTypes currencyType, int currentAmount);
const ValueRewardPair* GetNextEventReward(CurrencyTypes currencyType, int currentAmount);
/// The highest rung reached.
const ValueRewardPair* GetCurrentEventReward(CurrencyTypes currencyType, int currentAmount);
inline const ValueRewardPair* GetPreviousEventReward(CurrencyTypes currencyType, int currentAmount) {
    return GetCurrentEventReward(currencyType, currentAmount);
}
/// The rewards of the rungs in a range, both ends included.
std::vector<std::string> GetCurrencyRewards(CurrencyTypes currencyType, int fromValue, int toValue);
bool HasUnlockedAllEventRewards(ThemedEventTypes themedEvent);
bool HasUnlockedAllEventRewards(std::span<const ThemedEventTypes> themedEvents);
inline bool HasUnlockedAllEventRewardsForCurrentEvents() { return HasUnlockedAllEventRewards(CurrentEvents()); }

// The story. None when the event's goals are not running.

/// The chapter's closing line while its last chest opens, and its opening line otherwise.
LocIDs GetCurrentFlavourTextForGoalChapter(ThemedEventTypes themedEvent);
LocIDs GetDayFlavourTextForGoalChapter(ThemedEventTypes themedEvent);
LocIDs GetEndOfDayFlavourTextForGoalChapter(ThemedEventTypes themedEvent);

// For the manager's own source files.
void StoreEventStartDateToPrefs(ThemedEventTypes themedEvent, DateTime start);
void RefreshCountdownTimers(ThemedEventTypes themedEvent);
/// True when a chest may be shown without cutting across a race or another reward.
bool IsAbleToShowGoalChest();
/// True while the player is deciding whether to extend an event.
bool IsExtensionBeingOffered();

}  // namespace ThemedEventManager
