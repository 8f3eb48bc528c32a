/*
 * Runs the bar of races as a small state machine driven by Tick. StartProgressFlow enters LevelUp,
 * then come ClaimingRewards, PreScroll once the rewards screen reports back, Scrolling, and None
 * again. Without a reward the claim and the pause are skipped. ShowProgress should come before the
 * flow, as it supplies the rewards and the starting position.
 */
#include "progression/league/LeagueProgressBar.h"

#include "engine/canvas/Area.h"
#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"
#include "progression/league/LeagueProgressRewardEntry.h"
#include "progression/rewards/UI_Rewards.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/Bean3DUI.h"

REGISTER_TYPE(LeagueProgressBar);

namespace {

constexpr int kWonNode = 0, kCurrentNode = 1;

}  // namespace

void LeagueProgressBar::Describe(Fields<LeagueProgressBar>& fields) {
    FIELDS(rewardEntries, prevNextNode, currentNode, nextNode, postNextNode, locOffscreenLeft, locPrevRace,
           locCurrentRace, locNextRace, locOffscreenRight, levelUpTime, preScrollTime, scrollTime, scrollProgressCurve,
           rawImgPathScroll, pathOffsetScrollMult);
    METHODS(OnScrollAnimAlmostComplete);
}

void LeagueProgressBar::OnFirstFrame() {
    if (GameManager::lastRaceResults) ShowProgress(*GameManager::lastRaceResults);
    // Ends any flow begun earlier, so StartProgressFlow has to be called after the first frame.
    SetState(State::None);
}

void LeagueProgressBar::ShowProgress(const GameManager::LastRaceResults& results) {
    rewards = results.rewards;
    RefreshBarRewards(results.fromLevel, true);
    PlaceNodes(0);
}

void LeagueProgressBar::AdvanceLevel(const Rewards& newRewards) {
    if (newRewards.size() != 1) return Log::Error("Invalid number of rewards!");
    rewards = newRewards;
    RefreshBarRewards(GameManager::raceNumber, true);
}

void LeagueProgressBar::SetState(State newState) {
    state = newState;
    stateTimeStamp = Time::Now();
    // Comes last because claiming with no rewards calls SetState again, and that inner state must
    // be the one that stands.
    if (state == State::ClaimingRewards) ClaimFirstReward();
}

void LeagueProgressBar::Tick() {
    if (state == State::LevelUp && (rewards.empty() || StateTime() > levelUpTime))
        SetState(State::ClaimingRewards);
    else if (state == State::PreScroll && StateTime() > preScrollTime)
        SetState(State::Scrolling);
    else if (state == State::Scrolling)
        Scroll();
}

void LeagueProgressBar::ClaimFirstReward() {
    if (rewards.empty()) return SetState(State::Scrolling);
    rewardEntries.at(kCurrentNode)->SetRewarded();
    // Only the first reward is shown. Tick does nothing in this state, so the flow waits until the
    // callback moves it on.
    UI_Rewards::ShowReward(rewards.front(), [self = Ref(*this)] { self->RewardClaimed(); });
}

void LeagueProgressBar::RewardClaimed() {
    rewardEntries.at(kCurrentNode)->SetCompleted(false);
    SetState(State::PreScroll);
}

void LeagueProgressBar::Scroll() {
    // May pass 1 on a slow frame; FinishScroll then puts the nodes in their exact places.
    scrollProgress = StateTime() / scrollTime;
    if (scrollProgress < 1)
        PlaceNodes(scrollProgressCurve.Evaluate(scrollProgress));
    else
        FinishScroll();
}

void LeagueProgressBar::FinishScroll() {
    SetState(State::None);
    ManagersMaster::ColourManager()->SelectPalette(GameManager::raceNumber);
    // The nodes jump back to rest while their contents move on. If the race number has risen by
    // one, each place shows the same race before and after, so the jump is not noticed. Not being
    // instant lets the new current node play its activation.
    RefreshBarRewards(GameManager::raceNumber, false);
    PlaceNodes(0);
    Bean3DUI::instance->OnEnvironmentChange();
}

void LeagueProgressBar::RefreshBarRewards(int race, bool instant) {
    const bool isClaiming = PanelManager::Instance->IsScreenEnabled(PanelID::Rewards);
    for (int i = 0; i < kNodeCount; ++i) {
        LeagueProgressRewardEntry& entry = *rewardEntries.at(i);
        // Race 4 gives nodes 4, 5, 6 and 7. Race 0 means nothing is won yet: the first node is
        // hidden and the others show 1, 2 and 3.
        rewardLevels[i] = race + i;
        entry.Owner().SetActive(rewardLevels[i] != 0);
        if (rewardLevels[i] == 0) continue;

        // Must precede the calls below, because SetData plays an idle state of its own that they
        // replace.
        entry.SetData(rewardLevels[i]);
        if (i == kWonNode)
            entry.SetCompleted(true);
        else
            entry.SetActiveNode(i == kCurrentNode && !isClaiming, instant);
    }
}

// Four nodes share five places: node i rests at place i + 1 and moves towards place i. At a shift
// of 0.5 the current node is halfway to locPrevRace. The lerp is unclamped, so a curve may
// overshoot.
void LeagueProgressBar::PlaceNodes(float shift) {
    const std::array nodes{prevNextNode, currentNode, nextNode, postNextNode};
    const std::array places{locOffscreenLeft, locPrevRace, locCurrentRace, locNextRace, locOffscreenRight};
    for (int i = 0; i < kNodeCount; ++i)
        nodes[i]->Get<Area>().SetAt(LerpUnclamped(places[i + 1]->Get<Area>().At(), places[i]->Get<Area>().At(), shift));
    // With a whole multiplier, a repeating picture looks the same at shift 1 as at 0, which hides
    // the reset after a scroll.
    rawImgPathScroll->uvOffset.x = shift * pathOffsetScrollMult;
}
