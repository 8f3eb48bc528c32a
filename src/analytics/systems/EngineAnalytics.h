#pragma once

#include "analytics/hub/AnalyticsSystemBase.h"

namespace Nolbrook::GeneralAnalytics::inline Systems {

/// Passes every event to the standard event of the same name, unchanged, and returns the service's answer.
class EngineAnalytics final : public AnalyticsSystemBase {
public:
    bool Enabled() const override { return EngineAnalyticsService::current->enabled; }
    void SetEnabled(bool enabled) override { EngineAnalyticsService::current->enabled = enabled; }

    ANALYTIC_OPERATIONS(OVERRIDE_ANALYTIC_OPERATION)
};

}  // namespace Nolbrook::GeneralAnalytics::inline Systems
