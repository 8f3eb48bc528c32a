/*
 * Plays the main menu as a player would, by scripted commands and raw touches, and checks which
 * screens are open, what can be tapped and what is remembered between launches. Tests about
 * remembering run the earlier launches in child processes, so that nothing but stored data reaches
 * the next one. Tests about order subscribe to the end of the frame and note changes as they
 * happen, since a look at the final state would miss a screen that came and went.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextInput.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "player/Screens.h"
#include "race/racers/Player.h"
#include "support/Game.h"
#include "ui/localisation/LocManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/Bean3DUI.h"
#include "ui/screens/UI_MainMenu.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

struct MainMenuTest : GameTest {
    static const std::string& RacerName() { return ManagersMaster::Player->Owner().name; }

    void Rename(const std::string& name) {
        const Vec2 field = UI_MainMenu::instance->input->GetArea().WorldCentre();
        for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) playtest.Touch(kind, field);
        RunFrames(2);
        // The field can hold no more than characterLimit characters, so that many presses empty
        // it: with Бобик in a field of twelve, five delete and seven find nothing left.
        for (int i = 0; i < UI_MainMenu::instance->input->characterLimit; ++i) Play("key Backspace");
        if (!name.empty()) Play("type " + name);
        Play("key Return");
    }
};

TEST_F(MainMenuTest, ANewcomerSeesOnlyPlayUntilTheFirstRaceIsWon) {
    StartAtHome();
    EXPECT_THAT(OpenScreens(), testing::UnorderedElementsAre(PanelID::MainMenu, PanelID::BeanBG));
    for (const char* button : {"Goals", "Vanity", "Chests"}) EXPECT_FALSE(CanTap(button)) << button;

    Play("career 1");
    EXPECT_TRUE(IsOpen(PanelID::Progress) && IsOpen(PanelID::Currency));
    for (const char* button : {"Goals", "Vanity", "Chests"}) EXPECT_TRUE(CanTap(button)) << button;
    EXPECT_TRUE(Bean3DUI::instance->GetBean(0)->IsActiveInHierarchy());
    EXPECT_FALSE(Bean3DUI::instance->GetBean(1)) << "A rival has stayed on from the lobby";
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(MainMenuTest, AfterAWinTheNextRacesObstacleTwinklesIntoView) {
    StartAtHome();
    Ref<ParticleSystem> poof;
    for (const Ref<ParticleSystem> effect : Bean3DUI::instance->Owner().FindAllInChildren<ParticleSystem>())
        if (effect->Owner().name == "Poof") poof = effect;
    ASSERT_TRUE(poof);
    int twinkles = 0;
    bool wasPlaying = false;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        // Counts beginnings, not frames: off, on, on, off adds one, because wasPlaying is already
        // true at the second on.
        twinkles += poof->IsPlaying() && !wasPlaying;
        wasPlaying = poof->IsPlaying();
    });
    Play("wait 2");
    EXPECT_EQ(twinkles, 0) << "Not for the menu's first showing";
    Play("career 1\nwait 3");
    EXPECT_EQ(twinkles, 1);
}

TEST_F(MainMenuTest, ANameOutlastsTheLaunchUntilItIsEmptied) {
    InChildProcess([&] {
        StartAtHome();
        Rename("Бобик");
        Stop();
    });
    InChildProcess([&] {
        StartAtHome();
        EXPECT_EQ(RacerName(), "Бобик");
        Rename("");
        Stop();
    });
    StartAtHome();
    EXPECT_EQ(RacerName(), "GRINDLE");
    EXPECT_TRUE(UI_MainMenu::instance->input->placeholder->IsActiveSelf());
    // An emptied name leaves no entry behind, so the default is used at launch rather than a
    // stored blank.
    EXPECT_FALSE(PreferenceStore::Get("Name"));
}

TEST_F(MainMenuTest, AnyNameIsCutShortAndShownAsTyped) {
    StartAtHome({{"Name", std::string(500, 'W')}});
    EXPECT_EQ(RacerName(), std::string(12, 'W'));
    ExpectLegibleTexts();

    for (const char* name :
         {"豆豆豆豆豆豆豆豆豆豆豆豆豆豆", "فاصولياء سريعة جدا", "ถั่วน้อยนักวิ่งเร็ว", "<size=900%>{0}[0]"}) {
        Rename(name);
        // The limit counts code points, not bytes: twelve 豆 take 36 bytes and all twelve stay. The
        // last name's tag has eleven characters, so the cut keeps the whole tag and one brace, and
        // that is the name raced with below.
        EXPECT_EQ(RacerName(), EncodeUtf8(DecodeUtf8(name).substr(0, 12)));
        ExpectLegibleTexts();
    }

    Play("tap Play\ndrive\nwait 5");
    int showings = 0;
    for (const Ref<Text>& text : Scene::FindAll<Text>())
        if (text->text.find(RacerName()) != std::string::npos) {
            ++showings;
            EXPECT_THAT(text->Lines(), testing::Contains(testing::HasSubstr("<size=900%>"))) << text->Owner().Path();
        }
    EXPECT_GE(showings, 3) << "The field, the racer's tag and the results";
}

TEST_F(MainMenuTest, TheBackKeyLeavesSettingsAndThenAsksBeforeQuitting) {
    StartAtHome({{"RaceNumber", 3}});
    Play("tap Settings\nkey Escape\nwait 1");
    EXPECT_TRUE(CanTap("Play") && IsOpen(PanelID::Progress) && !IsOpen(PanelID::Darkenator));
    EXPECT_TRUE(Bean3DUI::instance->GetBean(0)->IsActiveInHierarchy());

    // Cancelling the prompt must leave Back working, so the second press has to raise it again for
    // Confirm to be tapped.
    Play("key Escape\ntap Cancel\nkey Escape\nwait 1");
    ASSERT_TRUE(IsOpen(PanelID::Popups));
    // Quitting reaches the test as an exception thrown out of Play.
    EXPECT_THAT([&] { Play("tap Confirm"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("has quit")));
}

TEST_F(MainMenuTest, TwoFingersOnTwoButtonsOpenOneScreen) {
    StartAtHome({{"RaceNumber", 3}});
    const auto centreOf = [](const char* name) {
        return Vec2(UI_MainMenu::instance->Owner().FindChild(name)->Get<Area>().WorldCentre());
    };
    // Both fingers go down in one frame and lift together in the next, so both buttons see a
    // complete press at the same time.
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        playtest.Touch(kind, centreOf("Settings"), 0);
        playtest.Touch(kind, centreOf("Play"), 1);
        RunFrames(1);
    }
    Play("key Escape\nwait 1");
    // Two flags that must differ: one of the screens has opened, not both and not neither. Back
    // came while it was opening and has neither closed it nor raised the prompt to quit.
    EXPECT_NE(IsOpen(PanelID::Settings), IsOpen(PanelID::Matchmaking));
    EXPECT_FALSE(IsOpen(PanelID::Popups) || IsOpen(PanelID::MainMenu));
}

TEST_F(MainMenuTest, AtLaunchAnExpiredEventsScreensComeOneAfterAnother) {
    using enum PanelID;
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        Stop();
    });
    PassMinutes(15 * 24 * 60);

    std::vector<PanelID> seen;  // Two at once would add to this with every frame. Each takes over from the menu.
    // Subscribed before the launch, so that screens which come and go during it are caught.
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        for (const PanelID id : {EventSummary, EndEventPanel, MainMenu}) {
            // A screen on its way out still counts as open; leaving it out keeps a plain handover
            // from looking like two screens at once.
            if (!IsOpen(id) || PanelManager::Instance->Get(id).anim().IsInState(Panel::offTransitionName)) continue;
            if (seen.empty() || seen.back() != id) seen.push_back(id);
        }
    });
    StartAtHome();
    EXPECT_THAT(seen, testing::ElementsAre(MainMenu, EventSummary, MainMenu, EndEventPanel, MainMenu));
}

// The end of the event comes while a tap that would take the player from the menu to the store is still being
// pressed. The event's page takes the menu's place, and the store must not open over it.
TEST_F(MainMenuTest, AnEventsEndDropsAPressInFlightOnTheMenu) {
    using enum PanelID;
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        Stop();
    });
    // 20,155 minutes bring the clock five short of fourteen days, and the ten that pass after the
    // launch take it five beyond, so that mark is crossed with the menu already up.
    PassMinutes(14 * 24 * 60 - 5);
    StartAtHome();
    PassMinutes(10);

    std::vector<PanelID> seen;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        for (const PanelID id : {Store, EndEventPanel})
            if (IsOpen(id) && (seen.empty() || seen.back() != id)) seen.push_back(id);
    });
    const Vec2 chests(UI_MainMenu::instance->Owner().FindChild("Chests")->Get<Area>().WorldCentre());
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        playtest.Touch(kind, chests);
        RunFrames(1);
    }
    ThemedEventManager::ScheduleEndActiveEvent(ThemedEventTypes::Easter2020, true);
    Play("wait 3\nhome");
    EXPECT_THAT(seen, testing::ElementsAre(EndEventPanel));
}

TEST_F(MainMenuTest, MenuAndSettingsFitInEveryLanguageOnTheNarrowestScreen) {
    // Size and system are set ahead of the launch, which starts with them.
    device.size = {540, 1260};
    device.info.osDescription = "Phone / API-28";  // One that can vibrate.
    // Long numbers make wide labels for the race and the coins.
    StartAtHome({{"RaceNumber", 9998}, {"PlayerCurrency_Coins", 99'999'999}});
    ExpectLegibleInEveryLanguage();
    Play("tap Settings");
    ExpectLegibleInEveryLanguage();
    Play("tap UI_Settings.ToggleMusic\ntap UI_Settings.ToggleSound\ntap UI_Settings.ToggleHaptics");
    Play("tap TargetFPSNotifier.Next");
    // A std::string, since adding two char pointers in the line below would not compile.
    for (const std::string link : {"Privacy", "Terms", "Credits"}) {
        Play("tap " + link);
        ExpectLegibleInEveryLanguage();
        Play("tap Confirm");
    }
}

}  // namespace
