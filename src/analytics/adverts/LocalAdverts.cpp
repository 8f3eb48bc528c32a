/*
 * Plays an advert as a card with a countdown and raises the events that AdManager listens to.
 * ShowRewardedAdvert opens the card and starts CountDown, which reports the reward when the time
 * is up. Close stops the countdown, so leaving early earns nothing.
 */
#include "analytics/adverts/LocalAdverts.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/resources/Fields.h"
#include "ui/localisation/UILocLabelBase.h"

REGISTER_TYPE(LocalAdverts);

void LocalAdverts::Describe(Fields<LocalAdverts>& fields) {
    FIELDS(hasAdverts, duration, card, countdownText, progress);
    METHODS(Close);
}

void LocalAdverts::OnDestroyed() {
    // Another service may have taken over by now, and it must stay in place.
    if (current == this) current = nullptr;
}

void LocalAdverts::Initialise(const std::string& applicationKey) {
    journal_.Record("Initialise");
    isInitialised_ = !applicationKey.empty();
}

bool LocalAdverts::IsShowing() const { return card->Owner().IsActiveSelf(); }

void LocalAdverts::ShowRewardedAdvert(const std::string& placement) {
    journal_.Record("ShowRewardedAdvert", {placement});
    card->Owner().SetActive(true);
    card->Play("Opening");
    onOpened();
    countdown_ = StartRoutine(CountDown(placement));
}

Routine LocalAdverts::CountDown(std::string placement) {
    // Counts real time, because AdManager sets the time scale to 0 while an advert is up. The
    // label rounds up: with a duration of 5 and 1.2 seconds shown, 3.8 are left and it reads 4.
    for (float shown = 0; shown < duration; shown += Time::RealDelta()) {
        countdownText->SetCSVLineNo(LocIDs::Advert_RewardIn, static_cast<int>(std::ceil(duration - shown)));
        progress->SetValue(shown / duration);
        co_await NextFrame();
    }
    card->Play("Earned");
    journal_.Record("Rewarded", {placement});
    onRewarded(placement);
}

void LocalAdverts::Close() {
    if (!IsShowing()) return;
    countdown_.Stop();
    card->Owner().SetActive(false);
    journal_.Record("Closed");
    onClosed();
}
