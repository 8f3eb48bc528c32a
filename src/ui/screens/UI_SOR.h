#pragma once

#include "ui/panels/Panel.h"

class GoalEntry;
class UILocLabelBase;

/// The start of a round: which track this is, perhaps an event's goal, and the countdown that starts the race.
class UI_SOR final : public Panel {
public:
    enum class State { ShowingChallenge, PerformingCountdown };

    static inline Ref<UI_SOR> instance;

    Ref<SceneObject> countdownButton;  ///< Offers a speed boost for an advert.
    int countdownSeconds = 0;
    Ref<UILocLabelBase> countdownText;
    Ref<UILocLabelBase> trackRoundText;
    std::vector<Ref<Animator>> trackProgressTickAnims;  ///< By round, each with "OnIdle" and the flag "Filled".
    float extraDelayTimeUntilCountdownStartIfChallengeActive = 2;  ///< Seconds for which an event's goal is shown.

    static void Describe(Fields<UI_SOR>& fields);

    void StartCountdown();
    void CancelCountdown() { countdownInProgress = false; }
    /// `round` counts from 0, and the ticks before it are filled.
    void SetTrackProgress(int round);
    /// Also starts the countdown over.
    void WatchAdForSpeedBoost();

    void OnCreated() override { instance = this; }
    void Tick() override;

private:
    void EnablePanel() override;
    bool TrySpawnGoalEntry();
    void CountDown();
    void ShowNumber(int number);

    State state = State::PerformingCountdown;
    Ref<GoalEntry> previouslySpawnedGoalEntry;
    float remainingGoalDisplayTime = 0;
    float remainingCountdownTime = 0;
    bool hasWatchedSpeedBoost = false;
    bool countdownInProgress = false;
    bool hasFinishedCountdown = false;
    int lastDisplayedNumber = -1;
};
