#pragma once

#include "analytics/hub/AnalyticsSystemBase.h"

namespace Nolbrook::GeneralAnalytics::inline Core {

/// The hub: it hands each event to every back end that started, in order. The result is Ok, or else that of the last
/// back end to say otherwise. What a back end throws reaches the caller.
class AnalyticsState final : public Asset {
public:
    std::vector<AssetRef<AnalyticsSystemBase>> initialiseSystems;
    AnalyticEventTypes activeEvents = AnalyticEventTypes::AllEvents;

    static void Describe(Fields<AnalyticsState>& fields);

    /// A back end that is missing or fails to start is logged and left out.
    void Initialise();
    void Shutdown();
    void OnSessionSuspended(bool suspended);

    /// Whether every started back end is.
    bool Enabled() const;
    void SetEnabled(bool enabled);

#define DECLARE(Name, Kind, Parameters, Arguments) AnalyticsResult Name(AND_DATA_PARAMETER Parameters = {});
    ANALYTIC_OPERATIONS(DECLARE)
#undef DECLARE

private:
    using Systems = std::vector<AssetRef<AnalyticsSystemBase>>;

    Systems Started() const { return activatedSystems.value_or(Systems()); }
    AnalyticsResult PerformAnalyticAction(const std::function<AnalyticsResult(AnalyticsSystemBase&)>& action,
                                          AnalyticEventTypes eventType);

    std::optional<Systems> activatedSystems;  ///< Absent unless initialised.
};

}  // namespace Nolbrook::GeneralAnalytics::inline Core
