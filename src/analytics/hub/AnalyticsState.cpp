/*
 * Fans each event out to the back ends that started. `Initialise` builds the active list from the
 * configured one, the generated operations all pass through `PerformAnalyticAction`, and
 * `Shutdown` drops the list again. Whether that list exists at all is what marks the hub as
 * initialised.
 */
#include "analytics/hub/AnalyticsState.h"

#include "engine/resources/Fields.h"

namespace Nolbrook::GeneralAnalytics::inline Core {

REGISTER_TYPE(AnalyticsState);

using AnalyticEventTypesUtil::Contains;

void AnalyticsState::Describe(Fields<AnalyticsState>& fields) { FIELDS(initialiseSystems, activeEvents); }

void AnalyticsState::Initialise() {
    // Creates the list before any start is tried, so the hub counts as initialised even if it ends
    // up empty.
    activatedSystems.emplace();
    for (size_t index = 0; index < initialiseSystems.size(); ++index) {
        const AssetRef<AnalyticsSystemBase>& system = initialiseSystems[index];
        if (!system)
            Log::Error("Unable to startup analytics system at _index {}, null reference", index);
        else if (system->Start())
            activatedSystems->push_back(system);
        else
            Log::Error("Unable to startup analytics system '{}', startup failed", system->Name());
    }
}

void AnalyticsState::Shutdown() {
    // `Started` returns a copy, so a back end that alters the active list meanwhile does not
    // disturb this loop. Without initialisation the copy is empty and nothing happens.
    for (const auto& system : Started()) system->Shutdown();
    activatedSystems.reset();
}

void AnalyticsState::OnSessionSuspended(bool suspended) {
    if (!Contains(activeEvents, AnalyticEventTypes::SessionSuspended)) return;
    for (const auto& system : Started()) system->OnSessionSuspended(suspended);
}

// True for an empty list, hence also before initialisation.
bool AnalyticsState::Enabled() const { return std::ranges::all_of(Started(), &AnalyticsSystemBase::Enabled); }

void AnalyticsState::SetEnabled(bool enabled) {
    for (const auto& system : Started()) system->SetEnabled(enabled);
}

// The lambda may capture the arguments by reference because it is run before the operation
// returns.
#define RAISE(Name, Kind, Parameters, Arguments)                                                                       \
    AnalyticsResult AnalyticsState::Name(AND_DATA_PARAMETER Parameters) {                                              \
        return PerformAnalyticAction([&](AnalyticsSystemBase& system) { return system.Name(AND_DATA Arguments); },     \
                                     AnalyticEventTypes::Kind);                                                        \
    }
ANALYTIC_OPERATIONS(RAISE)
#undef RAISE

AnalyticsResult
AnalyticsState::PerformAnalyticAction(const std::function<AnalyticsResult(AnalyticsSystemBase&)>& action,
                                      AnalyticEventTypes eventType) {
    // Tested ahead of the mask, so even a kind that is switched off reports `NotInitialized` here.
    if (!activatedSystems) {
        Log::Error("Attempted to raise analytics event '{}' but the state object '{}' hasn't been initialised yet",
                   AnalyticEventTypesUtil::Name(eventType), resourcePath);
        return AnalyticsResult::NotInitialized;
    }

    AnalyticsResult result = AnalyticsResult::Ok;
    // A masked kind counts as success and reaches no back end.
    if (!Contains(activeEvents, eventType)) return result;
    for (const auto& system : Started()) {
        const AnalyticsResult answer = action(*system);
        if (answer == AnalyticsResult::Ok) continue;
        Log::Error("The error result '{}' occurred while processing the Analytics Event {} via {}", EnumName(answer),
                   AnalyticEventTypesUtil::Name(eventType), system->Name());
        // Later back ends still get the event, and a later Ok does not clear the error.
        result = answer;
    }
    return result;
}

}  // namespace Nolbrook::GeneralAnalytics::inline Core
