/*
 * Works out when each event starts and ends, and keeps those dates in prefs. The start is the
 * stored one, or now if there is none; the end is that of a bought extension, or else the start
 * plus the days in the settings. Expiry, remaining time and the two countdowns all derive from
 * that pair. An event switched off in the settings has no dates, which callers see as an empty
 * optional.
 */
#include "core/Log.h"
#include "core/Strings.h"
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "foundation/prefs/PrefsValueHandler.h"

namespace ThemedEventManager {
namespace {

std::map<ThemedEventTypes, DateTime> eventsAndEndTimes;

std::string GetEventStartDatePrefKey(ThemedEventTypes event) { return EnumName(event) + "_StartDate"; }
std::string GetEventExtensionEndDatePrefKey(ThemedEventTypes event) { return EnumName(event) + "_EndTime"; }
std::string GetEventExtensionCountPrefKey(ThemedEventTypes event) { return EnumName(event) + "_ExtensionCount"; }

int ExtensionsBought(ThemedEventTypes event) {
    return PrefsValueHandler::GetIntInRange(GetEventExtensionCountPrefKey(event), 0, 0);
}

/// Reads "day:month:year:hour:minute".
std::optional<DateTime> ParseStartDate(std::string_view text) {
    std::vector<int> n;
    // A part that is not a number becomes -1, so it keeps its place and the other parts do not
    // shift. "5:3:2030:14:30" is passed on as year 2030, month 3, day 5, 14:30.
    for (const std::string_view part : Split(text, ':')) n.push_back(ParseNumber<int>(part).value_or(-1));
    return n.size() == 5 ? DateTime::FromCalendar({n[2], n[1], n[0], n[3], n[4]}) : std::nullopt;
}

std::optional<DateTime> GetStoredEventStartDateFromPrefs(ThemedEventTypes event) {
    const std::string key = GetEventStartDatePrefKey(event);
    if (!PrefsValueHandler::HasKey(key)) return std::nullopt;
    const std::optional<DateTime> start = ParseStartDate(PrefsValueHandler::GetString(key, ""));
    if (!start) {
        // Left as it is, it would start the event afresh at every launch.
        Log::Warning("The stored value of \"{}\" is not a date; the event starts now", key);
        StoreEventStartDateToPrefs(event, CurrentTime());
    }
    // Still empty after a bad value, so GetEventStartDate falls back to now, in line with the date
    // just stored.
    return start;
}

std::optional<DateTime> GetStoredExtendedEnd(ThemedEventTypes event) {
    const std::string key = GetEventExtensionEndDatePrefKey(event);
    if (!PrefsValueHandler::HasKey(key)) return std::nullopt;
    const auto end = DateTime::FromTicks(ParseNumber<int64_t>(PrefsValueHandler::GetString(key, "")).value_or(-1));
    if (!end) Log::Warning("The stored value of \"{}\" is not a date; the event keeps its usual length", key);
    return end;
}

}  // namespace

DateTime CurrentTime() { return Time::UtcNow(); }

void StoreEventStartDateToPrefs(ThemedEventTypes event, DateTime start) {
    // Seconds are dropped: an event started at 10:15:40 is stored as 10:15, so the next launch
    // puts its usual end 40 seconds earlier.
    const DateTime::Calendar date = start.ToCalendar();
    PrefsValueHandler::SetString(GetEventStartDatePrefKey(event), fmt::format("{}:{}:{}:{}:{}", date.day, date.month,
                                                                              date.year, date.hour, date.minute));
}

std::optional<DateTime> GetEventStartDate(ThemedEventTypes event) {
    if (!settings->eventDates.For(event).canEventBeActive) return std::nullopt;
    return GetStoredEventStartDateFromPrefs(event).value_or(CurrentTime());
}

std::optional<EventDates> GetEventStartEndDate(ThemedEventTypes event) {
    const std::optional<DateTime> start = GetEventStartDate(event);
    if (!start) return std::nullopt;
    // Worked out once per session: a start on 1 March at 10:00 with 7 days ends on 8 March at
    // 10:00. Holding it also stops the end from sliding along with the clock while no start is
    // stored.
    if (!eventsAndEndTimes.contains(event)) {
        const TimeSpan length = TimeSpan::FromDays(settings->eventDates.For(event).eventDurationDays);
        eventsAndEndTimes[event] = GetStoredExtendedEnd(event).value_or(*start + length);
    }
    return EventDates{*start, eventsAndEndTimes[event]};
}

std::optional<DateTime> GetEventEndDate(ThemedEventTypes event) {
    const std::optional<EventDates> dates = GetEventStartEndDate(event);
    return dates ? std::optional(dates->end) : std::nullopt;
}

std::optional<TimeSpan> GetRemainingEventTime(ThemedEventTypes event) {
    const std::optional<DateTime> end = IsEventActive(event) ? GetEventEndDate(event) : std::nullopt;
    return end ? std::optional(*end - CurrentTime()) : std::nullopt;
}

bool HasEventExpired(ThemedEventTypes event) {
    const std::optional<DateTime> end = GetEventEndDate(event);
    return end ? *end < CurrentTime() : HasSeenEventBefore(event);
}

bool HasAnyEventExpired(std::span<const ThemedEventTypes> events) {
    return std::ranges::any_of(events, HasEventExpired);
}

std::optional<EventExtensionInfo> TryGetNextEventExtensionDetails(ThemedEventTypes event) {
    const ThemedEventSettings::EventStartEndDates& dates = settings->eventDates.For(event);
    if (!dates.canEventBeActive || ExtensionsBought(event) >= std::ssize(dates.eventExtensions)) return std::nullopt;
    // The number bought is also the index of the next offer: after one purchase index 1 is next,
    // and with two offers a second purchase leaves none.
    return dates.eventExtensions[ExtensionsBought(event)];
}

bool TryExtendEventEndTime(ThemedEventTypes event) {
    const std::optional<EventExtensionInfo> offer = TryGetNextEventExtensionDetails(event);
    if (!offer) return false;
    // Counted from now, not from the old end: three days bought two days after expiry give three
    // full days.
    const DateTime end = CurrentTime() + TimeSpan::FromDays(offer->extensionDurationInDays);
    PrefsValueHandler::SetInt(GetEventExtensionCountPrefKey(event), ExtensionsBought(event) + 1);
    PrefsValueHandler::SetString(GetEventExtensionEndDatePrefKey(event), fmt::to_string(end.ticks));
    // GetEventStartEndDate keeps using an end it already holds, so the new one has to go in here,
    // and before the refresh, which takes its dates from there.
    eventsAndEndTimes[event] = end;
    RefreshCountdownTimers(event);
    return true;
}

std::string GetEventCountdownTimeStartId(ThemedEventTypes event) { return EnumName(event) + "_Start"; }
std::string GetEventCountdownTimeEndId(ThemedEventTypes event) { return EnumName(event) + "_End"; }

void RefreshCountdownTimers(ThemedEventTypes event) {
    const Ref<CountdownManager> countdowns = ManagersMaster::CountdownManager();
    const std::optional<EventDates> dates = GetEventStartEndDate(event);
    if (!countdowns || !dates) return;
    const DateTime now = CurrentTime();
    // Both countdowns finish together. Two days into a seven-day event, the first spans seven days
    // from the start and the second five days from now.
    countdowns->StartCountdown(GetEventCountdownTimeStartId(event), dates->start, dates->end - dates->start, true);
    countdowns->StartCountdown(GetEventCountdownTimeEndId(event), now, dates->end - now, true);
}

}  // namespace ThemedEventManager
