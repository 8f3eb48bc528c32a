/*
 * Covers named countdowns, which run against the clock, and play time, which grows only while the
 * game has focus. The tests jump the clock and then run frames, since completions, restarts and
 * focus events are handled in a frame and not at the jump.
 */
#include "foundation/ManagersMaster.h"
#include "foundation/PlayTimeTracker.h"
#include "foundation/countdowns/CountdownManager.h"
#include "support/SavedGame.h"

namespace {

using CountdownTest = SavedGameTest;
using PlayTimeTest = SavedGameTest;

TEST_F(CountdownTest, StartsOnceCompletesEarlyAndAnnouncesItsEndOnce) {
    LaunchWith();
    CountdownManager& countdowns = *ManagersMaster::CountdownManager();
    std::vector<std::string> announced;
    const Subscription listener = CountdownManager::onCountdownComplete.Subscribe([&](const std::string& id) {
        // The signal is static and shared by all countdowns, hence the filter.
        if (id == "Tea") announced.push_back(id);
    });

    countdowns.StartCountdown("Tea", 0, true);
    EXPECT_FALSE(countdowns.IsActive("Tea"));
    countdowns.StartCountdown("Tea", 60, false);
    PassMinutes(45);
    // Starting a running countdown again is ignored: 45 of 60 minutes give 0.75, where a restart
    // would give 0.
    countdowns.StartCountdown("Tea", 60, false);
    EXPECT_FLOAT_EQ(countdowns.GetCompleteRatio("Tea"), 0.75f);

    countdowns.CompleteCountdown("Tea", false);
    EXPECT_EQ(countdowns.GetDuration("Tea"), TimeSpan::FromMinutes(60));
    EXPECT_EQ(countdowns.GetTimeRemaining("Tea"), TimeSpan{});
    // More than one frame, so that an announcement repeated every frame would show.
    RunFrames(3);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_TRUE(countdowns.IsActive("Tea"));
}

TEST_F(CountdownTest, AChestWaitsToBeCollectedWhileAnAdvertLockClearsItself) {
    LaunchWith();
    CountdownManager& countdowns = *ManagersMaster::CountdownManager();
    countdowns.StartCountdown(CountdownIds::CommonChestAdReset, true);
    PassMinutes(24 * 60);
    RunFrames(2);
    EXPECT_FALSE(countdowns.IsActive("CommonChestAdReset"));
    EXPECT_TRUE(countdowns.IsTimeExpired("CommonChest"));

    countdowns.ClearCountdown("CommonChest");
    RunFrames(1);
    // Once cleared, the chest's countdown is started again within a frame, with its full duration
    // ahead.
    EXPECT_EQ(countdowns.GetTimeRemaining("CommonChest"), countdowns.GetDuration(CountdownIds::CommonChest));
}

TEST_F(PlayTimeTest, CountsOnlyTimeInFocus) {
    LaunchWith({{"StoredGlobalPlayTime", "60,5"}});
    PlayTimeTracker& tracker = *ManagersMaster::PlayTimeTracker();
    tracker.StartTrack();
    // Each flag is the focus the game gets after those minutes. The 10 and the 5 count and the 3
    // between do not, which makes 15; the stored 60.5 seconds, written with a decimal comma, bring
    // the global time to about 16.
    for (const auto& [minutes, focused] : {std::pair(10, false), {3, true}, {5, false}}) {
        PassMinutes(minutes);
        device.Send(FocusEvent{focused});
        RunFrames(1);
    }
    EXPECT_NEAR(PlayTimeTracker::GlobalPlayTime().TotalMinutes(), 16, 0.02);
    EXPECT_NEAR(tracker.GetMinutesInTrack(), 15, 0.02);
}

TEST_F(PlayTimeTest, LosingFocusBeforeEverHavingItAddsNothing) {
    StartEngine();
    // Placed without a launch, so no focus was ever gained and there is no starting moment to
    // measure from.
    Place("{PlayTimeTracker: {}}");
    device.Send(FocusEvent{false});
    RunFrames(1);
    EXPECT_EQ(PlayTimeTracker::GlobalPlayTime(), TimeSpan{});
}

}  // namespace
