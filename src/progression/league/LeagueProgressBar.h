#pragma once

#include "core/Curve.h"
#include "engine/scene/SceneObject.h"
#include "progression/inventory/RewardResult.h"
#include "race/GameManager.h"

#include <array>

class Image;
class LeagueProgressRewardEntry;

/// The menu's road of races: the last one won, the next, and the one after. After a win it shows the prize on the
/// rewards screen, and rolls on by one race.
class LeagueProgressBar final : public Component {
public:
    enum class State { None, PreScroll, Scrolling, LevelUp, ClaimingRewards };
    using Rewards = std::vector<InventoryManager::RewardResult>;

    static inline Ref<LeagueProgressBar> instance;

    std::vector<Ref<LeagueProgressRewardEntry>> rewardEntries;  ///< Four, from left to right.
    Ref<SceneObject> prevNextNode, currentNode, nextNode, postNextNode;
    Ref<SceneObject> locOffscreenLeft, locPrevRace, locCurrentRace, locNextRace, locOffscreenRight;
    float levelUpTime = 2;    ///< Seconds before the prize is shown.
    float preScrollTime = 1;  ///< Seconds from its claim to the scroll.
    float scrollTime = 2;
    Curve scrollProgressCurve;
    Ref<Image> rawImgPathScroll;
    float pathOffsetScrollMult = 4;  ///< Repeats of the path's picture from one node to the next.

    static void Describe(Fields<LeagueProgressBar>& fields);

    /// Shows the bar as it was before that race, and keeps the race's prizes for the flow.
    void ShowProgress(const GameManager::LastRaceResults& results);
    void StartProgressFlow() { SetState(State::LevelUp); }
    bool IsDoneFilling() const { return state == State::None; }
    float StateTime() const { return Time::Now() - stateTimeStamp; }
    /// The rewards screen has closed.
    void RewardClaimed();
    /// Takes exactly one reward.
    void AdvanceLevel(const Rewards& newRewards);
    void OnScrollAnimAlmostComplete() {}

    void OnCreated() override { instance = this; }
    void OnActivated() override { RefreshBarRewards(GameManager::raceNumber, true); }
    void OnFirstFrame() override;
    void Tick() override;

private:
    static constexpr int kNodeCount = 4;

    void SetState(State newState);
    void ClaimFirstReward();
    void Scroll();
    void FinishScroll();
    /// `race` is the last one won, and takes the first node.
    void RefreshBarRewards(int race, bool instant);
    /// 0 is at rest, and 1 is a whole place to the left.
    void PlaceNodes(float shift);

    State state = State::None;
    Rewards rewards;
    std::array<int, kNodeCount> rewardLevels{};
    float stateTimeStamp = 0;
    float scrollProgress = 0;
};
