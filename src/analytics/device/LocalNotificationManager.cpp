/*
 * Schedules notifications as the game goes into the background and cancels them all as it returns.
 * ScheduleAllNotifications tries the themed event first and turns to the two chests only if that
 * yields nothing. Both routes end in QueueLocalNotification, which turns a UTC date into a delay
 * and sends it. The accepted and check-required flags live in the prefs, and both count as set
 * until something is stored.
 */
#include "analytics/device/LocalNotificationManager.h"

#include "core/Random.h"
#include "engine/resources/Fields.h"
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "ui/localisation/LocManager.h"

REGISTER_TYPE(LocalNotificationManager);

namespace {

constexpr char kAcceptedKey[] = "prefsAcceptedLocalNotifications";
constexpr char kCheckRequiredKey[] = "prefsNotificationPermissionCheckRequired";
constexpr int kLastCallHours = 12;  // Before an event's end.

struct Reminder {
    DateTime due;
    std::string message;
};

/// As the event's next day begins; on its last day, the last call.
std::optional<Reminder> NextReminder(ThemedEventManager::EventDates dates, const std::string& eventName) {
    const auto text = [](LocIDs id, const std::vector<std::string>& substitutes) {
        return LocManager::instance->GetWithSubstrings(id, substitutes);
    };

    // For an event that ends at midnight as the 8th begins, the last call is noon on the 7th.
    // After that there is no reminder, and the chests get their turn.
    const DateTime now = ThemedEventManager::CurrentTime(), lastCall = dates.end - TimeSpan::FromHours(kLastCallHours);
    if (now > lastCall) return std::nullopt;
    // Within the final 24 hours the reminder falls at the last call: at 09:00 on the 7th, 15 hours
    // are left and it is due at noon.
    if ((dates.end - now).Days() == 0)
        return Reminder{lastCall,
                        text(LocIDs::EventNotification_HoursReminder, {std::to_string(kLastCallHours), eventName})};

    // Take an event from the 1st to the 8th, both at midnight, and a player who leaves on the 3rd
    // at 15:00. Two whole days have passed, so nextDay is 3, the reminder is due as the 4th
    // begins, and daysLeft is 7 - 3 = 4.
    const int nextDay = (now - dates.start).Days() + 1;
    const int daysLeft = (dates.end - dates.start).Days() - nextDay;
    return Reminder{dates.start + TimeSpan::FromDays(nextDay),
                    daysLeft == 0
                        ? text(LocIDs::EventNotification_FinalDayReminder, {eventName})
                        : text(LocIDs::EventNotification_DaysReminder, {std::to_string(daysLeft), eventName})};
}

}  // namespace

std::string LocalNotificationManager::Title() { return LocManager::instance->Get(LocIDs::Notification_Title); }

std::string LocalNotificationManager::ChestCommonMessage() {
    return LocManager::instance->Get(LocIDs::Notification_CommonChest_Desc);
}

std::string LocalNotificationManager::ChestRareMessage() {
    return LocManager::instance->Get(LocIDs::Notification_RareChest_Desc);
}

void LocalNotificationManager::OnCreated() {
    // An earlier run may have ended in the background with its notifications still pending.
    CancelAll();
    if (!Owner().Parent()) Owner().keep = true;
}

void LocalNotificationManager::OnAppPaused(bool paused) {
    if (!paused)
        CancelAll();
    else if (UserAcceptedLocalNotifications())
        ScheduleAllNotifications();
}

void LocalNotificationManager::CancelAll() {
    ClearReceivedLocalNotifications();
    CancelScheduledLocalNotifications();
}

void LocalNotificationManager::ScheduleAllNotifications() {
    // The second operand does the scheduling, and && runs it only while the event has rewards left
    // to unlock. If it succeeds, the chests are left out.
    if (!ThemedEventManager::HasUnlockedAllEventRewardsForCurrentEvents() && ScheduleThemedEventReminderNotification())
        return;
    ScheduleChestNotification("CommonChest", ChestCommonMessage());
    ScheduleChestNotification("RareChest", ChestRareMessage());
}

void LocalNotificationManager::ScheduleChestNotification(const std::string& countdownId, const std::string& message) {
    const CountdownManager& countdowns = *ManagersMaster::CountdownManager();
    // Only a running countdown has a completion to announce. The test also comes before the
    // dereference of GetCompleteTime.
    if (countdowns.IsActive(countdownId) && !countdowns.IsTimeExpired(countdownId))
        ScheduleLocalNotification(*countdowns.GetCompleteTime(countdownId), message, Notification::Icon::Star);
}

bool LocalNotificationManager::ScheduleThemedEventReminderNotification() {
    const std::optional<ThemedEventTypes> event = ThemedEventManager::FirstActiveEvent();
    // Each step rests on the one before: no event gives no dates, and no dates give no reminder.
    // Where dates has a value, event has one too, so *event can be read below.
    const auto dates = event ? ThemedEventManager::GetEventStartEndDate(*event) : std::nullopt;
    const auto reminder =
        dates ? NextReminder(*dates, ThemedEventManager::GetLocalisedEventName(*event)) : std::nullopt;
    if (reminder) ScheduleLocalNotification(reminder->due, reminder->message, Notification::Icon::Event);
    return reminder.has_value();
}

void LocalNotificationManager::ScheduleLocalNotification(DateTime date, const std::string& body,
                                                         Notification::Icon smallIcon) {
    QueueLocalNotification(date, Title(), body, smallIcon);
}

void LocalNotificationManager::QueueLocalNotification(DateTime date, const std::string& title,
                                                      const std::string& message, Notification::Icon smallIcon) {
    RegisterForLocalNotifications();
    logging.Log(fmt::format("Queued \"{}\" for {}", message, date.ToIso()));
    // The id is random and not stored, so this class cancels its notifications all together and
    // not singly. The date must be UTC, since the delay is measured from UtcNow.
    NotificationService::current->Send({.id = Random.Range(0, INT_MAX),
                                        .delay = date - Time::UtcNow(),
                                        .title = title,
                                        .message = message,
                                        .ticker = "Ticker",
                                        .sound = true,
                                        .vibrate = true,
                                        .light = true,
                                        .smallIcon = smallIcon,
                                        .smallIconColor = {1, 0.84f, 0, 1},
                                        .largeIcon = "app_icon"});
}

bool LocalNotificationManager::UserAcceptedLocalNotifications() {
    return PrefsValueHandler::GetInt(kAcceptedKey, 1) > 0;
}

void LocalNotificationManager::SetUserAcceptedLocalNotifications(bool accepted) {
    PrefsValueHandler::SetInt(kAcceptedKey, accepted);
}

bool LocalNotificationManager::PermissionCheckRequired() { return PrefsValueHandler::GetInt(kCheckRequiredKey, 1) > 0; }

void LocalNotificationManager::SetPermissionCheckRequired(bool required) {
    PrefsValueHandler::SetInt(kCheckRequiredKey, required);
}

void LocalNotificationManager::UserChoseToAcceptLocalNotifications() {
    SetUserAcceptedLocalNotifications(true);
    RegisterForLocalNotifications();
}

DateTime LocalNotificationManager::GetNextDayOfType(DateTime date, std::chrono::weekday day) {
    // The division drops the time of day, which is why the result is a midnight.
    const std::chrono::days today(date.ticks / TimeSpan::kTicksPerDay);  // The calendar began on a Monday.
    // Subtracting weekdays gives 0 to 6 days, never less, so the result does not fall before
    // today. Day 9 is a Wednesday: asked for Monday, the difference is 5 and the result day 14;
    // asked for Wednesday, it is 0 and the result stays day 9.
    const std::chrono::days wanted = today + (day - (std::chrono::Monday + today));
    return {wanted.count() * TimeSpan::kTicksPerDay};
}
