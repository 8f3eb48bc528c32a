#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/services/AdvertService.h"
#include "platform/services/Journal.h"

class Animator;
class Slider;
class UILocLabelBase;

/// The advert service's local form: a card of our own, which pays if it is left up until its countdown ends.
class LocalAdverts final : public Component, public AdvertService {
public:
    bool hasAdverts = true;  ///< False plays a service that has none ready.
    float duration = 5;      ///< Real seconds until the reward.
    Ref<Animator> card;      ///< Its object is active while an advert shows. It has the state "Earned".
    Ref<UILocLabelBase> countdownText;
    Ref<Slider> progress;

    static void Describe(Fields<LocalAdverts>& fields);

    void Close();

    void SetConsent(bool mayTrack) override { journal_.Record("SetConsent", {mayTrack}); }
    void Initialise(const std::string& applicationKey) override;
    void ValidateIntegration() override { journal_.Record("ValidateIntegration"); }
    void SetPaused(bool paused) override { journal_.Record("SetPaused", {paused}); }
    bool IsRewardedAdvertReady() const override { return hasAdverts && isInitialised_ && !IsShowing(); }
    void ShowRewardedAdvert(const std::string& placement) override;

    void OnCreated() override { current = this; }
    void OnDestroyed() override;

private:
    bool IsShowing() const;
    Routine CountDown(std::string placement);

    Journal journal_{"adverts"};
    RoutineHandle countdown_;
    bool isInitialised_ = false;
};
