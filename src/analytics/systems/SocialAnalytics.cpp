/*
 * Hands Activate to the consent poll at start, and logs custom events with their data unless the
 * mask leaves them out. The true from Start says only that the poll was begun, not that the
 * service is up.
 */
#include "analytics/systems/SocialAnalytics.h"

#include "analytics/adverts/TrackingConsent.h"
#include "engine/resources/Fields.h"

using Nolbrook::GeneralAnalytics::AnalyticEventTypes;

REGISTER_TYPE(SocialAnalytics);

namespace {

[[noreturn]] void ThrowNotImplemented() { throw std::logic_error("Not implemented"); }

// Both tracking switches are set before ActivateApp, so that activation already runs under the
// player's choice. Any state but Authorised turns them off, yet the app is still activated. The
// lambda holds its own copy of the answer, so it stays valid if it is called after this function
// returns.
void Activate(TrackingConsent::ConsentState consent) {
    const auto activate = [mayTrack = consent == TrackingConsent::ConsentState::Authorised] {
        SocialService::current->SetAdvertiserTracking(mayTrack);
        SocialService::current->SetAdvertiserIdCollection(mayTrack);
        SocialService::current->ActivateApp();
    };
    SocialService::current->IsInitialised() ? activate() : SocialService::current->Initialise(activate);
}

}  // namespace

bool SocialAnalytics::Enabled() const { ThrowNotImplemented(); }

void SocialAnalytics::SetEnabled(bool) { ThrowNotImplemented(); }

bool SocialAnalytics::Start() {
    TrackingConsent::PollTrackingConsent(Activate);
    return true;
}

AnalyticsResult SocialAnalytics::Custom(EventText eventName, const EventData& eventData) {
    if (!SkipEventBasedOnFlags(AnalyticEventTypes::CustomEvents))
        SocialService::current->LogAppEvent(eventName, std::nullopt, eventData);
    return AnalyticsResult::Ok;
}
