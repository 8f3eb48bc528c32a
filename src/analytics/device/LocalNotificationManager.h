#pragma once

#include "engine/scene/Component.h"
#include "foundation/DebugLogging.h"
#include "platform/services/DeviceServices.h"

#include <chrono>

/// Invites a player who leaves to come back: for the running event while it has prizes left, or else for the chests.
/// Notifications exist only while the game is in the background. Dates are UTC.
class LocalNotificationManager final : public Component {
public:
    /// Its notes on what it schedules, which go unheard.
    static inline const DebugLogging logging{DebugLogging::DebugTypes::Console, "[LocalNotifications]"};

    static std::string Title();
    static std::string ChestCommonMessage();
    static std::string ChestRareMessage();

    static void ScheduleAllNotifications();
    /// False when no event runs, or it is too near its end.
    static bool ScheduleThemedEventReminderNotification();
    static void ScheduleLocalNotification(DateTime date, const std::string& body, Notification::Icon smallIcon);
    static void QueueLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                       Notification::Icon smallIcon);
    static void ClearReceivedLocalNotifications() { NotificationService::current->CancelAll(); }
    static void CancelScheduledLocalNotifications() { NotificationService::current->CancelAll(); }
    static void LogAllNotifications() {}

    // Permission, which this platform takes for granted.
    static bool UserAcceptedLocalNotifications();
    static void SetUserAcceptedLocalNotifications(bool accepted);
    /// True until the first notification has been queued.
    static bool PermissionCheckRequired();
    static void SetPermissionCheckRequired(bool required);
    static void RegisterForLocalNotifications() { SetPermissionCheckRequired(false); }
    static void UserChoseToAcceptLocalNotifications();
    static bool IsProbablyFirstTimeUser() { return PermissionCheckRequired(); }
    static bool CheckLocalNotificationsPermitted() { return true; }
    static bool IsEligibleForLocalNotifications() { return true; }

    /// The midnight that begins the next such day, or the date's own if it is one.
    static DateTime GetNextDayOfType(DateTime date, std::chrono::weekday day);

    void OnCreated() override;
    void OnAppPaused(bool paused) override;

private:
    static void ScheduleChestNotification(const std::string& countdownId, const std::string& message);
    static void CancelAll();
};
