#pragma once

// The four services that hear the game's events. Each `current` starts as a local form, which only keeps a Journal.

#include "platform/services/EventData.h"

#include <functional>

enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
};

enum class SdkProgressionStatus { Undefined, Start, Complete, Fail };
enum class SdkResourceFlowType { Undefined, Source, Sink };
enum class SdkAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class SdkAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

/// Studies how the game is played, from four types of event.
class SdkAnalyticsService {
public:
    static SdkAnalyticsService* current;

    virtual ~SdkAnalyticsService() = default;

    virtual void Initialise() = 0;
    virtual void SetEventSubmission(bool enabled) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    /// An id is sections joined by colons.
    virtual void DesignEvent(const EventText& id, std::optional<float> value) = 0;
    /// `progression` names the place, the widest section first.
    virtual void ProgressionEvent(SdkProgressionStatus status, const std::vector<EventText>& progression,
                                  int score) = 0;
    virtual void ResourceEvent(SdkResourceFlowType flow, const std::string& currency, float amount,
                               const EventText& itemType, const EventText& itemId) = 0;
    virtual void AdEvent(SdkAdAction action, SdkAdType type, const EventText& network,
                         const EventText& placementId) = 0;
};

/// Takes the standard events as they are raised.
class EngineAnalyticsService {
public:
    static EngineAnalyticsService* current;

    bool enabled = true;

    virtual ~EngineAnalyticsService() = default;

    virtual AnalyticsResult StandardEvent(std::string_view name, const std::vector<EventValue>& arguments,
                                          const EventData& data) = 0;
};

/// Finds out which campaign led to an install.
class AttributionService {
public:
    class Instance {
    public:
        bool enabled = true;

        virtual ~Instance() = default;

        virtual void Connect() = 0;
        virtual void SendEvent(const EventText& name) = 0;
    };

    static AttributionService* current;

    virtual ~AttributionService() = default;

    /// Null for a key that it does not accept.
    virtual Instance* InstanceFor(const std::string& apiKey) = 0;
};

/// A social network's measure of the game's audience.
class SocialService {
public:
    static SocialService* current;

    virtual ~SocialService() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise(std::function<void()> onComplete) = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const EventText& name, std::optional<float> valueToSum, const EventData& parameters) = 0;
};
