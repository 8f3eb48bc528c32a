#pragma once

#include "analytics/hub/AnalyticsSystemBase.h"

/// Starts the social service once the player's consent is known, and sends it custom events.
/// Its mask may hold no other kind.
class SocialAnalytics final : public Nolbrook::GeneralAnalytics::AnalyticsSystemBase {
public:
    // The service has no such switch: both throw.
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;

    bool Start() override;
    AnalyticsResult Custom(EventText eventName, const EventData& eventData = {}) override;
};
