/*
 * Ties one hub to the life of a scene component. The first component to initialise becomes the
 * singleton that `Instance` serves, and the scene callbacks start or stop it when their moment
 * matches the chosen setting. Outside that span a lazily built default hub answers.
 */
#include "analytics/hub/Analytics.h"

#include "engine/resources/Fields.h"

namespace Nolbrook::GeneralAnalytics {

REGISTER_TYPE(Analytics);

void Analytics::Describe(Fields<Analytics>& fields) {
    fields.Priority(-200);  // Before anything that might raise an event.
    FIELDS(autoInitState, autoShutState, manager);
    METHODS(Initialise, Shutdown);
}

AnalyticsState& Analytics::LazyDefault() {
    static AnalyticsState DEFAULT = [] {
        AnalyticsState state;
        // Initialised even though it has no back ends, so events raised on it return Ok instead of
        // `NotInitialized`.
        state.Initialise();
        return state;
    }();
    return DEFAULT;
}

void Analytics::Initialise() {
    if (IsSingleton()) return;
    if (singleton) {
        Log::Error("Additional Analytics component found within the scene");
        return Destroy();
    }
    singleton = this;
    if (!manager) manager = std::make_shared<AnalyticsState>();
    manager->Initialise();
}

void Analytics::Shutdown() {
    // Keeps a surplus component from stopping the hub when it is destroyed.
    if (!IsSingleton()) return;
    manager->Shutdown();
    singleton = nullptr;
}

void Analytics::InitialiseAt(AutoInitState moment) {
    if (moment == autoInitState) Initialise();
}

void Analytics::ShutdownAt(AutoShutState moment) {
    if (moment == autoShutState) Shutdown();
}

void Analytics::OnAppFocusChanged(bool focus) {
    if (IsSingleton()) manager->OnSessionSuspended(!focus);
}

}  // namespace Nolbrook::GeneralAnalytics
