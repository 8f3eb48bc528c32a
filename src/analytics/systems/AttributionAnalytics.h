#pragma once

#include "analytics/hub/AnalyticsSystemBase.h"

/// Connects the attribution service whenever the game comes to the front, and sends it the names of custom events.
/// Its mask may hold no other kind.
class AttributionAnalytics final : public Nolbrook::GeneralAnalytics::AnalyticsSystemBase {
public:
    std::string AttributionApiKey;  ///< Never log it.

    static void Describe(Fields<AttributionAnalytics>& fields);

    /// Null when the service does not accept the key.
    AttributionService::Instance* AttributionInstance() const {
        return AttributionService::current->InstanceFor(AttributionApiKey);
    }

    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    bool Start() override { return Connect(); }
    void OnSessionSuspended(bool suspended) override;
    AnalyticsResult Custom(EventText eventName, const EventData& eventData = {}) override;

private:
    bool Connect() const;
};
