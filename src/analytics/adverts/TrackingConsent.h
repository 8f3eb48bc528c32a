#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

/// Whether the player has agreed to be tracked. This platform never asks, so the answer is always no.
class TrackingConsent {
public:
    enum class ConsentState { Unknown, Restricted, Denied, Authorised };
    using Callback = std::function<void(ConsentState)>;

    /// One asking of the player, which takes its object with it when it is done.
    class ConsentRequest final : public Component {
    public:
        void DetermineConsent() { StartRoutine(Answer()); }

    private:
        Routine Answer();
    };

    /// A request is under way.
    static inline bool isRunning = false;

    static ConsentState GetConsentState() { return ConsentState::Denied; }
    static void RequestConsent() {}
    /// Answers at once, or else when the request under way has ended.
    static void PollTrackingConsent(Callback callback);

private:
    static inline std::vector<Callback> onStateRecieved;
};
