#pragma once

#include "core/Event.h"

#include <string>

/// Fetches and shows rewarded adverts. Its notices come on the main thread; the reward may come after the close.
class AdvertService {
public:
    /// Set by whatever provides the adverts. The local form is drawn by the game, so it lives in the game's scene.
    static inline AdvertService* current = nullptr;

    Event<> onOpened;
    Event<const std::string& /*placement*/> onRewarded;
    Event<> onClosed;

    virtual ~AdvertService() = default;

    virtual void SetConsent(bool mayTrack) = 0;
    virtual void Initialise(const std::string& applicationKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsRewardedAdvertReady() const = 0;
    virtual void ShowRewardedAdvert(const std::string& placement) = 0;
};
