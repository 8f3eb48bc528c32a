#pragma once

#include "ui/panels/Panel.h"

class Slider;

/// The player came last. Once a round, for a few seconds, an advert buys another try. Times are game seconds.
class UI_Elimination final : public Panel {
public:
    enum class State {
        Countdown,         ///< The revive is on offer.
        SkipToEliminated,  ///< A short beat in place of the offer.
        Eliminated,
    };

    static inline Ref<UI_Elimination> instance;

    Ref<Animator> continueNavAnim;    ///< The offer's buttons: "On" and "Off".
    Ref<Animator> eliminatedNavAnim;  ///< The buttons that follow them.
    Ref<SceneObject> beanParent;      ///< Where the player's bean stands meanwhile.
    Ref<Animator> continueTitleAnim;
    float continueDuration = 0;
    float lowTimerThreshold = 0;  ///< The share of the offer's time from which the dial is "Low".
    Ref<Slider> sliderContinueTimer;
    Ref<SceneObject> adReviveButton;
    float skipToEliminationDuration = 0.5f;
    Ref<Animator> clapperAnim;
    Ref<Animator> dialAnim;

    bool hasRevivedThisRound = false;  ///< The race clears it.

    static void Describe(Fields<UI_Elimination>& fields);

    void SetState(State newState);
    void ShowEliminated() { SetState(State::Eliminated); }
    void WatchAdToRevive();
    static void RestartRace();
    static void ReturnToMenu();

    void OnCreated() override { instance = this; }
    void Tick() override;

private:
    void EnablePanel() override;
    void WithdrawOffer();
    void PlacePlayer() const;

    State state = State::Countdown;
    float continueTimer = 0;
    float timerProgress = 0;  ///< The share of the offer's time that is left.
};
