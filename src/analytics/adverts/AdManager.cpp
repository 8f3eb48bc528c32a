/*
 * Runs a rewarded advert from request to payment. ShowRewardedAd stores the callback and hands
 * over to the advert service, whose events drive the rest: opening silences and freezes the game,
 * a reward raises giveReward, and closing restores sound and time and starts CheckRewardCr, which
 * pays through PayReward. The advert's state is static, so the whole program shares one advert at
 * a time. A service must exist before OnFirstFrame, since Service() throws without one.
 */
#include "analytics/adverts/AdManager.h"

#include "analytics/telemetry/AnalyticsManager.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "platform/Device.h"
#include "platform/services/AdvertService.h"
#include "race/GameManager.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupMessageBase.h"

REGISTER_TYPE(AdManager);

namespace {

using Sound = AudioSoundRelationType;

constexpr float kRewardPatience = 1;  // Seconds after the close.

AdvertService& Service() {
    if (!AdvertService::current) throw std::logic_error("There is no advert service");
    return *AdvertService::current;
}

std::vector<Sound> BackgroundSounds() {
    if (GameManager::state == GameManager::State::Menu) return {Sound::Mus_Menu};
    return {Sound::Mus_Gameplay, Sound::AMB_Gameplay};
}

void SayThatNoAdvertIsReady() {
    PanelManager::Instance->popupController->PopupOrQueue(
        {.titleLabelsID = LocIDs::Advert_Title,
         .imageTemplate = Resources::Load<Template>("UI/Popups/Pictures/NoAdvert"),
         .messageLabelsID = LocIDs::Advert_NotReady,
         .confirmLabelsID = {LocIDs::Confirm_Ok},
         .confirmCallback = {[] {}}});
}

}  // namespace

void AdManager::Describe(Fields<AdManager>& fields) { FIELDS(AdAppKeyAndroid, AdAppKeyIOS); }

void AdManager::OnFirstFrame() {
    // The answer may come after this component has gone, so the callback holds a Ref and tests it.
    // With no request running it comes at once, and StartService then runs before the handlers
    // below are subscribed.
    TrackingConsent::PollTrackingConsent([self = Ref(*this)](TrackingConsent::ConsentState consent) {
        if (self) self->StartService(consent);
    });
    notices_ = {Service().onRewarded.Subscribe(RewardedAdSuccessful), Service().onOpened.Subscribe(AdStart),
                Service().onClosed.Subscribe([this] { RewardedAdEnd(); })};
}

void AdManager::StartService(TrackingConsent::ConsentState consent) const {
    // Unknown, Restricted and Denied all count as a refusal.
    const bool mayTrack = consent == TrackingConsent::ConsentState::Authorised;
    Log::Info("Ad Tracking Consent: {} ({})", mayTrack ? "True" : "False", EnumName(consent));
    Service().SetConsent(mayTrack);
    Service().Initialise(Device::Current().info.platform == DeviceInfo::Platform::Android ? AdAppKeyAndroid
                                                                                          : AdAppKeyIOS);
    Service().ValidateIntegration();
}

void AdManager::OnAppPaused(bool paused) { Service().SetPaused(paused); }

bool AdManager::IsRewardedAdAvailable() { return Service().IsRewardedAdvertReady(); }

bool AdManager::ShowRewardedAd(const std::string& placement, std::function<void()> onSuccess, const std::string& name) {
    if (Device::Current().info.isEditor) {
        if (onSuccess) onSuccess();
        return true;
    }
    if (!IsRewardedAdAvailable()) {
        SayThatNoAdvertIsReady();
        return false;
    }

    // This is set before the service is called, because the service may report from within the
    // call, as LocalAdverts does with onOpened. Clearing giveReward keeps an earlier advert's
    // reward from paying for this one.
    giveReward = false;
    isRewardOwed = true;
    onRewardedAdSuccess = std::move(onSuccess);
    analyticsName = name;
    Log::Info("Rewarded Ad: True");
    Service().ShowRewardedAdvert(placement);
    return true;
}

void AdManager::AdStart() {
    Audio::SetGlobalVolume(0);
    AdActive = true;
    Time::SetScale(0);
    Log::Info("Ad Started");

    if (GameManager::state != GameManager::State::Gameplay && GameManager::state != GameManager::State::Menu) return;
    for (const Sound sound : BackgroundSounds()) ManagersMaster::AudioFilesSelectionManager()->StopAudio(sound);
}

void AdManager::AdEnd() {
    StartRoutine(CheckRewardCr());
    AdActive = false;
    Log::Info("Ad Ended");
    Time::SetScale(1);
    Audio::SetGlobalVolume(1);

    AudioFilesSelectionManager& sounds = *ManagersMaster::AudioFilesSelectionManager();
    // A sound that is still playing is left alone, so a repeated close does not restart it.
    for (const Sound sound : BackgroundSounds())
        if (!sounds.IsPlayingAudio(sound)) sounds.PlayRandomAudio(sound);
}

void AdManager::RewardedAdSuccessful(const std::string& /*placement*/) {
    Log::Info("Rewarded Ad Success");
    giveReward = true;
}

// The reward may be reported after the close, so this looks again each frame until the patience
// runs out. A flag already raised pays without waiting. At 0.25 seconds a frame, the sum reaches 1
// on the fourth pass and the routine gives up.
Routine AdManager::CheckRewardCr() {
    for (float waited = 0; !giveReward;) {
        waited += Time::Delta();
        if (waited >= kRewardPatience) co_return;
        co_await NextFrame();
    }
    PayReward();
}

void AdManager::PayReward() {
    // A service may report the same close twice.
    if (!std::exchange(isRewardOwed, false)) return;
    AnalyticsManager::OnRewardedAdWatch(analyticsName);
    // The callback is taken out before it runs, so it may itself call ShowRewardedAd and store a
    // new one.
    if (const auto reward = std::exchange(onRewardedAdSuccess, nullptr)) reward();
}
