#pragma once

#include "analytics/adverts/TrackingConsent.h"
#include "core/Event.h"
#include "engine/scene/Component.h"

#include <string>

/// Shows rewarded adverts. The game stands still and silent while one is on screen.
class AdManager final : public Component {
public:
    /// While an advert is on screen.
    static inline bool AdActive = false;

    // The advert service's keys. Never log them.
    std::string AdAppKeyAndroid;
    std::string AdAppKeyIOS;

    static void Describe(Fields<AdManager>& fields);

    static bool IsRewardedAdAvailable();
    /// `onSuccess` runs once, as the advert closes or within a second of that, if it has earned its reward.
    /// With no advert ready, it tells the player so and returns false.
    static bool ShowRewardedAd(const std::string& placement, std::function<void()> onSuccess,
                               const std::string& analyticsName);

    void OnFirstFrame() override;
    void OnAppPaused(bool paused) override;

private:
    void StartService(TrackingConsent::ConsentState consent) const;
    static void AdStart();
    void RewardedAdEnd() { AdEnd(); }
    void AdEnd();
    static void RewardedAdSuccessful(const std::string& placement);
    static Routine CheckRewardCr();
    static void PayReward();

    // Of the latest advert.
    static inline bool giveReward = false;
    static inline bool isRewardOwed = false;
    static inline std::function<void()> onRewardedAdSuccess;
    static inline std::string analyticsName;

    std::vector<Subscription> notices_;
};
