/*
 * Turns hub calls into calls on the attribution service. The instance is looked up by key on each
 * call and never kept, so each method meets a null one in its own way: Enabled answers false,
 * SetEnabled does nothing, Start reports failure and Custom answers NotInitialized.
 */
#include "analytics/systems/AttributionAnalytics.h"

#include "engine/resources/Fields.h"

using Nolbrook::GeneralAnalytics::AnalyticEventTypes;

REGISTER_TYPE(AttributionAnalytics);

void AttributionAnalytics::Describe(Fields<AttributionAnalytics>& fields) {
    fields.Inherit<AnalyticsSystemBase>();
    FIELDS(AttributionApiKey);
}

bool AttributionAnalytics::Enabled() const {
    const auto* instance = AttributionInstance();
    return instance && instance->enabled;
}

void AttributionAnalytics::SetEnabled(bool enabled) {
    if (auto* instance = AttributionInstance()) instance->enabled = enabled;
}

bool AttributionAnalytics::Connect() const {
    auto* instance = AttributionInstance();
    if (instance) instance->Connect();
    return instance;
}

void AttributionAnalytics::OnSessionSuspended(bool suspended) {
    if (!suspended) Connect();
}

// The mask is tested before the instance, so an event that is switched off is Ok even without one.
// The event data is dropped.
AnalyticsResult AttributionAnalytics::Custom(EventText eventName, const EventData&) {
    if (SkipEventBasedOnFlags(AnalyticEventTypes::CustomEvents)) return AnalyticsResult::Ok;
    auto* instance = AttributionInstance();
    if (!instance) return AnalyticsResult::NotInitialized;
    instance->SendEvent(eventName);
    return AnalyticsResult::Ok;
}
