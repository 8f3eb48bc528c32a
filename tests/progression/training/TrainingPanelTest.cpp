/*
 * Plays the game through taps, holds and saved values to check a home-screen button that sells
 * sublevels for coins. A test starts from a save with chosen coins and sublevels, presses the
 * button, then compares what UpgradeManager and InventoryManager report with what the screen
 * shows. One test measures the bean's running speed before and after five purchases. Another
 * follows the moment at which the button unlocks.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "foundation/ManagersMaster.h"
#include "player/Driver.h"
#include "player/Screens.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/training/UpgradeButton.h"
#include "progression/training/UpgradeManager.h"
#include "race/effects/FXMaster.h"
#include "race/racers/Player.h"
#include "support/Game.h"
#include "ui/audio/AudioFilesSelectionManager.h"

namespace {

struct TrainingPanelTest : GameTest {
    // RaceNumber 7 is the first at which the button is open: with 6 stored, the last-but-one test
    // still reads "Unlocks at race 8". The extra 1.5 seconds let the unlocking finish, so that a
    // test can press at once.
    void StartWith(int coins, int sublevels = 0) {
        StartAtHome({{"RaceNumber", 7}, {"PlayerCurrency_Coins", coins}, {"Player_Level", sublevels}});
        RunSeconds(1.5f);
    }

    static int Coins() { return InventoryManager::GetActualCurrency(CurrencyTypes::Coins); }
    static int Sublevels() { return UpgradeManager::GetTotalPurchasedSublevels("Player"); }
    static UpgradeButton& Training() { return *Scene::FindAll<UpgradeButton>().at(0); }

    static bool IsAnEffectPlaying() {
        return std::ranges::any_of(ManagersMaster::FXMaster()->Owner().FindAllInChildren<ParticleSystem>(),
                                   [](Ref<ParticleSystem> effect) { return effect->IsLive() && effect->IsPlaying(); });
    }

    // The point is taken once, before the press, so the finger stays put even if the panel moves
    // under it. The closing frame lets the release be handled before a test looks at the result.
    void Hold(float seconds) {
        const Vec2 point = Training().upgradeButton->ScreenCentre();
        playtest.Touch(TouchEvent::Kind::Down, point);
        playtest.Wait(seconds);
        playtest.Touch(TouchEvent::Kind::Up, point);
        playtest.RunFrame();
    }

    /// Metres a second, straight ahead at full speed, which the bean has a second after the start. Before that it is
    /// still speeding up, by an amount that depends on where the physics steps fall among the first frames.
    float MeasureSpeed() {
        Play("home\ntap Play\nuntil state Gameplay");
        Driver driver(playtest);
        const auto runFor = [&](int frames) {
            while (frames--) {
                driver.Drag(0);
                playtest.RunFrame();
            }
            return ManagersMaster::Player->Owner().Position().z;
        };
        // The first 60 frames are thrown away as run-up. The distance over the next 30, half a
        // second at 60 frames a second, is doubled to give metres a second: 4 metres would give 8.
        const float start = runFor(60);
        return (runFor(30) - start) * 2;
    }
};

TEST_F(TrainingPanelTest, AMilestoneMakesTheBeanFaster) {
    StartWith(1000);
    const float before = MeasureSpeed();

    Play("home");
    for (int taps = 1; taps <= 5; ++taps) {
        Play("tap Train");
        EXPECT_EQ(Sublevels(), taps);
    }
    EXPECT_TRUE(IsShown("Level up!") && IsShown("Run speed"));
    // The fifth purchase completes a milestone, whose announcement keeps the button shut for a
    // while. It must open again within two seconds.
    EXPECT_FALSE(CanTap("Train"));
    EXPECT_TRUE(RunUntil([] { return CanTap("Train"); }, 2));

    const float after = MeasureSpeed();
    // The margin of 2% keeps small differences between two measured runs from passing as an
    // upgrade.
    EXPECT_GT(after, before * 1.02f);
}

TEST_F(TrainingPanelTest, AHeldFingerBuysUntilTheCoinsRunOutAndThenNothingPlays) {
    StartWith(400);
    const int affordable = UpgradeManager::GetNumAffordableSublevels(400, 0);
    ASSERT_GT(affordable, 5) << "The hold should outlast a milestone";
    // A short press shows that a purchase does start an effect, which gives the later check for no
    // effect its meaning.
    Hold(0.05f);
    EXPECT_TRUE(IsAnEffectPlaying());
    Hold(8);
    EXPECT_EQ(Sublevels(), affordable);

    // With too few coins left for another sublevel, a press must change neither balance nor count,
    // and start no animation, effect or sound.
    const int coins = Coins();
    Hold(0.05f);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Sublevels(), affordable);
    EXPECT_TRUE(Training().upgradePanelAnim->IsInState("Idle"));
    EXPECT_FALSE(IsAnEffectPlaying());
    EXPECT_FALSE(
        ManagersMaster::AudioFilesSelectionManager()->IsPlayingAudio(AudioSoundRelationType::UI_UpgradeButton_Success));
}

TEST_F(TrainingPanelTest, AHeldFingerStopsAtTheMaximum) {
    StartWith(50'000, 248);
    Hold(4);
    EXPECT_EQ(Sublevels(), UpgradeManager::GetMaxSublevelTotal());
    EXPECT_TRUE(IsShown("Fully trained!"));
    EXPECT_FALSE(CanTap("Train"));
    ExpectLegibleInEveryLanguage();
}

TEST_F(TrainingPanelTest, ItUnlocksOnceAtItsRace) {
    // The first half runs in a process of its own, so the launch below is a fresh one with its own
    // save.
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 6}});
        EXPECT_TRUE(IsShown("Unlocks at race 8"));
        EXPECT_FALSE(CanTap("Train"));
        ExpectLegibleInEveryLanguage();
    });

    // With no event to tell of, the menu comes up at once.
    LaunchWith({{"RaceNumber", 7}, {"Easter2020_StartDate", "1:1:2020:0:0"}, {"Easter2020EventEnded", 1}});
    ASSERT_TRUE(RunUntil([] { return IsOpen(PanelID::MainMenu); }));
    // The lock is still up when the menu opens and goes within two seconds. Coming back from
    // another screen must not bring it back.
    EXPECT_TRUE(Training().lockedHierachy->IsActiveSelf());
    EXPECT_TRUE(RunUntil([] { return !Training().lockedHierachy->IsActiveSelf(); }, 2));
    Play("home\ntap Vanity\ntap Back");
    EXPECT_FALSE(Training().lockedHierachy->IsActiveSelf());
}

TEST_F(TrainingPanelTest, EveryStatFitsInEveryLanguage) {
    StartWith(50'000);
    for (int milestone = 0; milestone < 10; ++milestone) {
        // Five presses finish a milestone and shut the button, so each round waits for it to open
        // again. Ten rounds make 50 sublevels.
        ASSERT_TRUE(RunUntil([] { return CanTap("Train"); }));
        for (int i = 0; i < 5; ++i) Hold(0.02f);
        ExpectLegibleInEveryLanguage();
    }
}

}  // namespace
