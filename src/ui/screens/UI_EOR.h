#pragma once

#include "ui/panels/Panel.h"

class Character;
class LeaderboardEntry;
class Slider;
class Text;
class UILocLabelBase;

/// The end of a round in which the player qualified: the standings, or after the final the podium and its axe.
class UI_EOR final : public Panel {
public:
    enum class State { Track, Race, RaceAxeSwinging, RaceComplete, League, LeagueUpgrade };

    static inline Ref<UI_EOR> instance;

    Ref<SceneObject> trackCompleteHierarchy;
    Ref<SceneObject> raceCompleteHierarchy;

    // After a qualifying round. The bar runs on real time.
    Ref<Text> coinsText;
    Ref<Slider> trophyProgressBar;
    std::vector<float> trophySliderValues{0.16f, 0.4f, 0.65f, 1};  ///< Reached after each round.
    std::vector<Ref<LeaderboardEntry>> entries;  ///< Rows to spare go on showing who left in earlier rounds.
    float trophySliderLerpTime = 0.5f;
    std::vector<Ref<SceneObject>> trophyTicks;
    Ref<UILocLabelBase> trackRoundText;
    std::vector<Ref<Animator>> trackProgressTickAnims;  ///< By round, each with "OnIdle" and the flag "Filled".

    // After the final. Delays are game seconds.
    Ref<UILocLabelBase> labelRaceNum;
    std::vector<Ref<SceneObject>> podiums;  ///< Where the first three stand.
    Vec3 beanScaleOnPodium{0.4f};
    Ref<SceneObject> podiumCamera;
    Ref<SceneObject> victoryBanner;
    Ref<Animator> swingingAxeAnim;
    float axeSwingDelay = 0;
    float victoryBannerDelay = 0;  ///< From the start of the swing.
    std::vector<Ref<SceneObject>> beanShadows;
    float leagueUpgradeWait = 1.5f;

    static void Describe(Fields<UI_EOR>& fields);

    State EORState() const { return state; }
    /// `startingState` is Race after the final, and else Track.
    void Init(State startingState, int addedCoins);
    /// `round` counts from 1, and its tick is seen to fill.
    void SetTrackProgress(int round);

    static void NextRound();
    static void RestartRace();
    /// Leaves the podium for the menu, where the league bar moves on.
    void AdvanceToLeague();
    void UpgradeLeague();

    void OnCreated() override { instance = this; }
    void Tick() override;

private:
    void ResetTrophyBar();
    void FillTrophyBar();
    void ShowStandings();
    void BeginVictory();
    void PlacePodium();
    void SeatOnPodium(int place);
    void ReseatChoppedBeans();
    Routine CelebrateOnPodium();
    void ClearPodium();
    bool HasVictoryTimerRunOut();

    float startTrophySliderValue = 0, endTrophySliderValue = 0;
    float startTime = 0;  ///< Real time.
    State state = State::Track;
    float victoryTimer = 0;
    bool hasEnabledTick = false;
    std::vector<Ref<Character>> podiumCharacters;
};
