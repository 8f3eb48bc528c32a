#pragma once

// What the phone does for the game. Each `current` starts as a local form, which only keeps a Journal.

#include "core/Color.h"
#include "core/DateTime.h"
#include "platform/services/EventData.h"

#include <filesystem>

enum class HapticTypes { None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class HapticsService {
public:
    static HapticsService* current;

    // How long an impact lasts, in hundredths of a second.
    static constexpr int kLightDuration = 20, kMediumDuration = 40, kHeavyDuration = 80;

    virtual ~HapticsService() = default;

    virtual void Play(HapticTypes type) = 0;
    virtual void Vibrate() = 0;
    virtual void Cancel() = 0;
};

struct Notification {
    enum class Icon { Star, Event };

    int id = 0;
    TimeSpan delay;
    std::string title, message, ticker;
    bool sound = false, vibrate = false, light = false;
    Icon smallIcon = Icon::Star;
    Color smallIconColor;
    std::string largeIcon;
};

class NotificationService {
public:
    static NotificationService* current;

    virtual ~NotificationService() = default;

    virtual void Send(const Notification& notification) = 0;
    /// Those on show and those still to come.
    virtual void CancelAll() = 0;
};

class SharingService {
public:
    static SharingService* current;

    virtual ~SharingService() = default;

    /// Opens the share sheet, on which the player chooses where the file goes.
    virtual void Share(const std::string& text, const std::filesystem::path& file, const std::string& mimeType) = 0;
};

class CrashReportService {
public:
    static CrashReportService* current;

    virtual ~CrashReportService() = default;

    virtual void SetUserMetadata(const std::string& key, const EventText& value) = 0;
};
