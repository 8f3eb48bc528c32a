#pragma once

#include "analytics/hub/AnalyticEventNames.h"
#include "analytics/hub/AnalyticsSystemBase.h"

namespace Nolbrook::GeneralAnalytics::inline Systems {

/// Turns every event into a progression, resource, advert or design event. SdkEvent says which.
class SdkAnalytics final : public AnalyticsSystemBase {
public:
    bool areAnalyticsActive = true;
    /// The kinds whose data also goes out, as a design event for each number.
    AnalyticEventTypes sendSuppliedEventData{};
    std::vector<std::string> ignoreDataKeys;  ///< Never sent that way; nor are the keys below.
    AnalyticEventNames customEventNames;

    // Where the event's data holds what the service wants to know.
    std::string currencyKey = "currency";
    std::string scoreKey = "score";
    std::string adActionKey = "ad_action";
    std::string adTypeKey = "ad_type";
    std::string customEventKey = "event";
    std::string customValueKey = "value";

    static void Describe(Fields<SdkAnalytics>& fields);

    /// Leaves out a section that is blank.
    static std::string ConcatenateSections(const EventText& left, const EventText& right, std::string_view deliminator);
    /// Leaves out the values that are absent.
    static std::string ConcatenateSections(std::string_view deliminator, const std::vector<EventValue>& values);

    bool Enabled() const override { return areAnalyticsActive; }
    void SetEnabled(bool enabled) override;
    bool Start() override;
    void OnSessionSuspended(bool suspended) override;

    ANALYTIC_OPERATIONS(OVERRIDE_ANALYTIC_OPERATION)

private:
    AnalyticsResult Send(AnalyticEventTypes kind, const EventData& eventData,
                         const std::function<void(class SdkEvent&)>& translate) const;
    void SendEventData(const std::string& origin, const EventData& eventData) const;
    bool IsIgnored(const std::string& key) const;
};

}  // namespace Nolbrook::GeneralAnalytics::inline Systems
