/*
 * Hands the consent state to callers, at once or, while isRunning is set, from a queue that Answer
 * empties.
 */
#include "analytics/adverts/TrackingConsent.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(TrackingConsent::ConsentRequest);

void TrackingConsent::PollTrackingConsent(Callback callback) {
    if (isRunning)
        onStateRecieved.push_back(std::move(callback));
    else
        callback(GetConsentState());
}

Routine TrackingConsent::ConsentRequest::Answer() {
    // Cleared first, so a callback that polls again is answered directly and not put in a queue
    // that has just been emptied.
    isRunning = false;
    for (const Callback& callback : std::exchange(onStateRecieved, {})) callback(GetConsentState());
    Owner().Destroy();
    co_return;
}
