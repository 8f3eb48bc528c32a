/*
 * Generates the body of each hub operation from one macro, which tests the mask and then calls the
 * engine's service.
 */
#include "analytics/systems/EngineAnalytics.h"

#include "engine/resources/Fields.h"

namespace Nolbrook::GeneralAnalytics::inline Systems {

REGISTER_TYPE(EngineAnalytics);

// #Name makes the operation's own name the event's name, so renaming an operation also renames
// what the service receives.
#define PASS_ON(Name, Kind, Parameters, Arguments)                                                                     \
    AnalyticsResult EngineAnalytics::Name(AND_DATA_PARAMETER Parameters) {                                             \
        if (SkipEventBasedOnFlags(AnalyticEventTypes::Kind)) return AnalyticsResult::Ok;                               \
        return EngineAnalyticsService::current->StandardEvent(#Name, {UNBRACKETED Arguments}, eventData);              \
    }
ANALYTIC_OPERATIONS(PASS_ON)
#undef PASS_ON

}  // namespace Nolbrook::GeneralAnalytics::inline Systems
