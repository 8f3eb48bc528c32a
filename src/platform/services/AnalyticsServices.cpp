/*
 * Implements four services locally by recording the calls made to them in a journal, one for each
 * service. The objects are static, and the current pointers at the end lead callers to them
 * through the service interfaces. Requests complete at once, inside the call.
 */
#include "platform/services/AnalyticsServices.h"

#include "platform/services/Journal.h"

namespace {

class LocalSdkAnalytics final : public SdkAnalyticsService {
    void Initialise() override { journal_.Record("Initialise"); }
    void SetEventSubmission(bool enabled) override { journal_.Record("SetEventSubmission", {enabled}); }
    void StartSession() override { journal_.Record("StartSession"); }
    void EndSession() override { journal_.Record("EndSession"); }

    // A missing value is left out, so the journal gets one argument rather than two.
    void DesignEvent(const EventText& id, std::optional<float> value) override {
        std::vector<EventValue> arguments{id};
        if (value) arguments.push_back(*value);
        journal_.Record("DesignEvent", arguments);
    }
    // The arguments are the status, then each progression part, then the score: two parts make
    // four arguments in all.
    void ProgressionEvent(SdkProgressionStatus status, const std::vector<EventText>& progression, int score) override {
        std::vector<EventValue> arguments{status};
        arguments.insert(arguments.end(), progression.begin(), progression.end());
        arguments.push_back(score);
        journal_.Record("ProgressionEvent", arguments);
    }
    void ResourceEvent(SdkResourceFlowType flow, const std::string& currency, float amount, const EventText& itemType,
                       const EventText& itemId) override {
        journal_.Record("ResourceEvent", {flow, currency, amount, itemType, itemId});
    }
    void AdEvent(SdkAdAction action, SdkAdType type, const EventText& network, const EventText& placementId) override {
        journal_.Record("AdEvent", {action, type, network, placementId});
    }

    Journal journal_{"sdk-analytics"};
} localSdkAnalytics;

class LocalEngineAnalytics final : public EngineAnalyticsService {
    AnalyticsResult StandardEvent(std::string_view name, const std::vector<EventValue>& arguments,
                                  const EventData& data) override {
        journal_.Record(name, arguments, data);  // Switched off, it is still asked.
        return enabled ? AnalyticsResult::Ok : AnalyticsResult::AnalyticsDisabled;
    }

    Journal journal_{"engine-analytics"};
} localEngineAnalytics;

// One object is both the service and its only instance. Instance is a private base, so the
// conversion from this works only inside the class.
class LocalAttribution final : public AttributionService, AttributionService::Instance {
    static constexpr size_t kKeyLength = 32;

    // A key of 32 characters gets the instance and one of 31 gets null. The object is static, so
    // the caller must not delete it.
    Instance* InstanceFor(const std::string& apiKey) override { return apiKey.size() == kKeyLength ? this : nullptr; }
    void Connect() override { journal_.Record("Connect"); }
    void SendEvent(const EventText& name) override { journal_.Record("SendEvent", {name}); }

    Journal journal_{"attribution"};
} localAttribution;

class LocalSocial final : public SocialService {
    bool IsInitialised() const override { return isInitialised_; }
    void Initialise(std::function<void()> onComplete) override {
        journal_.Record("Initialise");
        // Set before the callback, so that code in it which asks IsInitialised hears true. The
        // callback runs before Initialise returns and must not be empty, or calling it throws.
        isInitialised_ = true;
        onComplete();
    }
    void SetAdvertiserTracking(bool enabled) override { journal_.Record("SetAdvertiserTracking", {enabled}); }
    void SetAdvertiserIdCollection(bool enabled) override { journal_.Record("SetAdvertiserIdCollection", {enabled}); }
    void ActivateApp() override { journal_.Record("ActivateApp"); }
    void LogAppEvent(const EventText& name, std::optional<float> valueToSum, const EventData& parameters) override {
        // The optional is passed on as it is, present or not, whereas DesignEvent drops a missing
        // value.
        journal_.Record("LogAppEvent", {name, valueToSum}, parameters);
    }

    Journal journal_{"social"};
    bool isInitialised_ = false;
} localSocial;

}  // namespace

// Static initialisers in other source files cannot count on these objects being constructed yet,
// so the services are for use once main has begun.
SdkAnalyticsService* SdkAnalyticsService::current = &localSdkAnalytics;
EngineAnalyticsService* EngineAnalyticsService::current = &localEngineAnalytics;
AttributionService* AttributionService::current = &localAttribution;
SocialService* SocialService::current = &localSocial;
