/*
 * Plays the real game through touches and script lines, and checks the texts that it shows.
 * StartAtHome launches with a save and hands over to Play, which runs its lines on the playtest
 * member, while Hammer sends touches straight to one point. The text checks all start from
 * ShownTexts and see only the current frame, so frames must run after a change before they are
 * called.
 */
#include "support/Game.h"

#include "analytics/adverts/AdManager.h"
#include "engine/canvas/Area.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "player/Command.h"
#include "player/Screens.h"
#include "ui/localisation/LocManager.h"

Rect OnScreen(const SceneObject& object) {
    const Rect& local = Area::Of(object)->LocalRect();
    // A mirrored object swaps its corners: a width of 0 to 10 at scale -1 gives 0 and -10. Taking
    // min and max again keeps the rectangle in order.
    const Vec2 a(object.PointToWorld(Vec3(local.min, 0))), b(object.PointToWorld(Vec3(local.max, 0)));
    return {glm::min(a, b), glm::max(a, b)};
}

void GameTest::StartAtHome(const Prefs& prefs) {
    LaunchWith(prefs);
    Play("home");
}

void GameTest::Play(std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) {
        // Caught line by line, so that the failure can quote the line that caused it.
        try {
            Command::Run(playtest, line);
        } catch (const std::exception& failure) {
            Fail("{}: {}", Trim(line), failure.what());
        }
    }
}

void GameTest::Hammer(std::string_view buttonName, float seconds, int index) {
    ASSERT_TRUE(RunUntil([&] { return CanTap(buttonName); })) << buttonName;
    std::vector<Ref<Button>> buttons = TouchableButtons();
    // The index counts only buttons of this name, in the order in which TouchableButtons lists
    // them.
    std::erase_if(buttons, [&](Ref<Button> button) { return !IsCalled(*button, buttonName); });
    ASSERT_LT(index, std::ssize(buttons)) << buttonName;
    const Vec2 point = buttons[index]->ScreenCentre();

    // Game time paces the touches, and an advert stops it: one that a touch opened would hold this loop for good.
    const SceneObject* lastTaker = nullptr;  // Under the last touch in whose frames the clock still ran.
    int frozenFrames = 0;
    for (const float end = Time::Now() + seconds; Time::Now() < end;) {
        const float before = Time::Now();
        // Looked up before the touch, which may itself put something else at this point.
        const SceneObject* taker = Canvas::ObjectAt(point);
        for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
            playtest.Touch(kind, point);
            playtest.RunFrame();
        }
        if (Time::Now() > before) {
            lastTaker = taker;
            frozenFrames = 0;
            continue;
        }
        // Down and Up took a frame each. At 60 frames per second the ASSERT fails on the 30th
        // touch in a row without game time, and any progress of the clock starts the count again.
        frozenFrames += 2;
        ASSERT_LT(frozenFrames, device.framesPerSecond) << fmt::format(
            "Hammering '{}' at ({}, {}) stopped the game's clock{}; before it stopped, the touch went to '{}'",
            buttonName, point.x, point.y, AdManager::AdActive ? " with an advert" : "",
            lastTaker ? lastTaker->Path() : "nothing");
    }
}

std::vector<Ref<Text>> GameTest::ShownTexts() {
    std::vector<Ref<Text>> texts = Scene::FindAll<Text>();
    std::erase_if(texts, [](Ref<Text> text) { return !text->IsLive() || !text->GetArea().IsShown(); });
    return texts;
}

bool GameTest::IsShown(std::string_view text) {
    return std::ranges::any_of(ShownTexts(), [&](Ref<Text> shown) { return shown->text == text; });
}

// Uses EXPECT throughout, so one call reports every bad text and not just the first.
void GameTest::ExpectLegibleTexts() {
    for (const Ref<Text>& text : ShownTexts()) {
        EXPECT_FALSE(text->Overflows()) << text->Owner().Path() << ": " << text->text;
        EXPECT_EQ(text->MissingGlyphs(), "") << text->text;
    }
}

void GameTest::ExpectLegibleInEveryLanguage() {
    // The widest screen and the narrowest: 4:3 and 21:9.
    constexpr glm::ivec2 kShapes[] = {{810, 1080}, {540, 1260}};
    // Kept because the loop changes the device that the game runs on. The size is put back at the
    // end, but the language stays at the last one tried.
    const glm::ivec2 size = device.size;
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        LocManager::instance->SetLanguage(language);
        for (const glm::ivec2 shape : kShapes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(language), shape.x, shape.y));
            device.size = shape;
            // Lets the layout follow the new language and shape before it is judged.
            RunFrames(2);
            ExpectLegibleTexts();
        }
    }
    device.size = size;
    RunFrames(2);
}
