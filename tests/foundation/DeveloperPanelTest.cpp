/*
 * Checks that the developer panel and the values it steers agree in both directions: opening it
 * leaves the values alone, presets move the controls, and the controls act on a running race.
 * Input goes through playtest taps and raw touches, and results are read from static flags, the
 * input manager and a live bot.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Scene.h"
#include "foundation/ManagersMaster.h"
#include "foundation/developer/TuningSliders.h"
#include "foundation/developer/TuningToggles.h"
#include "player/Screens.h"
#include "race/input/InputManager.h"
#include "race/racers/Bot.h"
#include "race/racers/BotManager.h"
#include "race/racers/Player.h"
#include "support/Game.h"

namespace {

struct DeveloperPanelTest : GameTest {
    void OpenInARace() {
        // Set before the start, so that the launch already sees it.
        options.developer = true;
        StartAtHome();
        Play("tap Play\nuntil state Gameplay\ntap Developer");
    }
};

TEST_F(DeveloperPanelTest, APlayerNeverSeesIt) {
    StartAtHome();
    EXPECT_FALSE(CanTap("Developer"));
}

TEST_F(DeveloperPanelTest, OpeningItChangesNothingAndPresetsBringTheControlsAlong) {
    OpenInARace();
    const InputManager& input = *ManagersMaster::InputManager();
    // A slider that pushed its own starting value on opening would change the drag distance here.
    EXPECT_FLOAT_EQ(MaxDragDistance::instance->slider->Value(), input.maxMovementDistancePercent);
    EXPECT_TRUE(NormalizedInputButton::instance->check->IsActiveSelf());

    // Both presets are tapped in the same race, so the second has to undo what the first one set.
    for (const auto [preset, byForce, dragPixels] : {std::tuple("Fishy", false, 200), {"Default", true, 75}}) {
        Tap(playtest, preset);
        EXPECT_EQ(PhysicsControlledButton::physicsControlled, byForce);
        EXPECT_EQ(PhysicsControlledButton::instance->check->IsActiveSelf(), byForce);
        EXPECT_EQ(ToggleInstantRotationButton::artInstantRotation, !byForce);
        EXPECT_FALSE(NormalizedInputButton::useNormalizedInput);
        // The distance is kept as a share of the screen width, so multiplying by the width gives
        // back the preset's pixels.
        EXPECT_FLOAT_EQ(input.maxMovementDistancePercent * device.size.x, dragPixels);
        EXPECT_EQ(ManagersMaster::Player->maxArtRotationSpeed, 10);
    }
}

TEST_F(DeveloperPanelTest, ItsControlsReachTheRace) {
    OpenInARace();
    const Bot& bot = ManagersMaster::BotManager()->GetBotAtIndex(0);
    const auto botMoves = [&] {
        // Copied, because the bot is a live reference whose position moves on while the second
        // runs.
        const Vec3 before = bot.position;
        RunSeconds(1);
        return glm::distance(before, bot.position) > 0.5f;
    };
    // The wait lets the bot come to a halt before it is measured.
    Play("tap StopBots\nwait 1");
    EXPECT_FALSE(botMoves());
    Play("tap StopBots");
    EXPECT_TRUE(botMoves());

    const Vec2 middle = Scene::FindAll<AnimSpeedSlider>().at(0)->slider->ScreenCentre();
    // Press and release at the same spot: the slider has to take its value from a touch without
    // any drag.
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) playtest.Touch(kind, middle);
    RunFrames(3);
    EXPECT_NEAR(bot.animator->speed, 1.5f, 0.02f);

    Play("tap Capture");
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(device.info.dataFolder), [](const auto& entry) {
        // Matches only down to the hour, as the minutes depend on how long the race has been
        // running.
        return entry.path().filename().string().starts_with("Screenshot_20260301_12");
    }));
}

}  // namespace
