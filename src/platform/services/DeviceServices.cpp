/*
 * Serves haptics, notifications, sharing and crash reports by writing each request to a journal,
 * so nothing here reaches the phone. The overrides are private, which leaves the interfaces'
 * `current` pointers as the way in. Each service owns its own Journal under its own name, so their
 * lines go to separate files and each gives its own warning when it cannot write.
 */
#include "platform/services/DeviceServices.h"

#include "platform/services/Journal.h"

#include <fmt/format.h>

namespace {

class LocalHaptics final : public HapticsService {
    void Play(HapticTypes type) override { journal_.Record("Play", {type}); }
    void Vibrate() override { journal_.Record("Vibrate"); }
    void Cancel() override { journal_.Record("Cancel"); }

    Journal journal_{"haptics"};
} localHaptics;

class LocalNotifications final : public NotificationService {
    void Send(const Notification& notification) override {
        // An EventValue holds one value, so the four channels are joined into one text further
        // down.
        const Vec4 color = notification.smallIconColor.ToVec4();
        // The empty list stands for the positional arguments, as everything here is named. The
        // delay is cast because EventValue has no constructor for a double, and a conversion from
        // one would be ambiguous.
        journal_.Record("Send", {},
                        {{"id", notification.id},
                         {"delaySeconds", static_cast<float>(notification.delay.TotalSeconds())},
                         {"title", notification.title},
                         {"message", notification.message},
                         {"ticker", notification.ticker},
                         {"sound", notification.sound},
                         {"vibrate", notification.vibrate},
                         {"light", notification.light},
                         {"smallIcon", notification.smallIcon},
                         {"smallIconColor", fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a)},
                         {"largeIcon", notification.largeIcon}});
    }
    void CancelAll() override { journal_.Record("CancelAll"); }

    Journal journal_{"notifications"};
} localNotifications;

class LocalSharing final : public SharingService {
    void Share(const std::string& text, const std::filesystem::path& file, const std::string& mimeType) override {
        // Only the path is noted, not the file's contents.
        journal_.Record("Share", {text, file.string(), mimeType});
    }

    Journal journal_{"sharing"};
} localSharing;

class LocalCrashReports final : public CrashReportService {
    void SetUserMetadata(const std::string& key, const EventText& value) override {
        // An absent value becomes a JSON null, which keeps it distinct from an empty text.
        journal_.Record("SetUserMetadata", {key, value});
    }

    Journal journal_{"crash-reports"};
} localCrashReports;

}  // namespace

// The address of a static object is a constant, so these pointers are set before any constructor
// runs.
HapticsService* HapticsService::current = &localHaptics;
NotificationService* NotificationService::current = &localNotifications;
SharingService* SharingService::current = &localSharing;
CrashReportService* CrashReportService::current = &localCrashReports;
