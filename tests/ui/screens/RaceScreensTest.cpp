/*
 * Plays whole races through the screens around them, from the lobby and countdown to the results,
 * the podium and the screen of a lost round, and checks what is open, shown and heard. The fixture
 * starts at the menu, and its helpers decide a round by holding the bots still or letting them go;
 * bots stay held from one round to the next until released. What shows for a few frames is caught
 * by end-of-frame subscriptions that keep the worst value or the offending states, to be judged
 * once the scripted steps are done.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Area.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "foundation/ManagersMaster.h"
#include "player/Screens.h"
#include "progression/callouts/TextCalloutManager.h"
#include "progression/league/Leaderboard.h"
#include "progression/league/LeaderboardEntry.h"
#include "race/GameManager.h"
#include "race/camera/GameCamera.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "support/Game.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/hints/SteeringHint.h"
#include "ui/localisation/LocManager.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/PanelManager.h"
#include "ui/screens/UI_EOR.h"
#include "ui/screens/UI_Elimination.h"
#include "ui/screens/UI_Matchmaking.h"
#include "ui/screens/UI_Pause.h"
#include "ui/screens/UI_SOR.h"

#include <set>

namespace {

using RaceState = GameManager::State;
using Sound = AudioSoundRelationType;
using Texts = std::vector<std::string>;

Bot& BotAt(int index) { return ManagersMaster::BotManager()->GetBotAtIndex(index); }
bool IsHeard(Sound sound) { return ManagersMaster::AudioFilesSelectionManager()->IsPlayingAudio(sound); }

Texts NamesMarkedOut() {
    Texts names;
    for (const Ref<LeaderboardEntry>& row : UI_EOR::instance->entries)
        if (row->eliminatedHierarchy->IsActiveSelf()) names.push_back(row->playerNameText->text);
    return names;
}

Texts ShownCallouts() {
    Texts shown;
    // The pool keeps its objects for reuse, so the active ones are those on screen.
    for (const TextCalloutManager::CalloutData& callout : TextCalloutManager::instance->calloutsPool)
        if (callout.object->IsActiveSelf()) shown.push_back(callout.object->FindInChildren<Text>()->text);
    return shown;
}

bool ShowsHowToSteer() { return Scene::FindAll<SteeringHint>().at(0)->picture->Owner().IsActiveInHierarchy(); }

class RaceScreensTest : public GameTest {
public:
    RaceScreensTest() { StartAtHome(); }

    /// With the bots left standing, so that no tuning can change the result.
    void WinRound() {
        Play("until state Gameplay");
        HoldBots(true);
        Play("drive");
        HoldBots(true);
    }
    // The player gets no input here, so the bots finish ahead. They have to be let go first
    // because an earlier WinRound leaves them held, and a round with nobody moving would not end.
    void LoseRound() {
        HoldBots(false);
        Play("until screen Elimination");
    }
    // Five racers lose one a round, so four rounds leave the winner: three are left by NEXT, and
    // the fourth stops at the results, which then show the podium.
    void WinRace() {
        for (int round = 0; round < 3; ++round) {
            WinRound();
            Play("tap Next");
        }
        WinRound();
        Play("until screen EOR");
    }
    static void HoldBots(bool held) {
        for (int i = 0; i < ManagersMaster::BotManager()->BotsCount(); ++i) BotAt(i).debugStopped = held;
    }

    /// Everything that the label shows, from now until the race is in that state.
    Texts Watch(const Text& label, RaceState until) {
        Texts seen;
        EXPECT_TRUE(RunUntil([&] {
            if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
            return GameManager::state == until;
        }));
        return seen;
    }

    // Stops game time so that no timer moves the screen on while it is measured, and puts the old
    // scale back at the end. The language and device size stay as last tried, here the narrow 540
    // by 1260, and what follows in the test runs with them. A failed ASSERT leaves this helper but
    // not the test that called it.
    void ExpectLegible(PanelID screen) {
        ASSERT_TRUE(IsOpen(screen)) << EnumName(screen);
        const float timeScale = Time::Scale();
        Time::SetScale(0);
        for (const LocLanguages language : EnumValues<LocLanguages>()) {
            LocManager::instance->SetLanguage(language);
            for (const glm::ivec2 size : {glm::ivec2(810, 1080), glm::ivec2(540, 1260)}) {
                device.size = size;
                RunFrames(2);
                for (const Ref<Text>& text : PanelManager::Instance->Get(screen).Owner().FindAllInChildren<Text>()) {
                    if (!text->IsLive()) continue;
                    EXPECT_FALSE(text->Overflows()) << text->Owner().Path() << ": " << text->text;
                    EXPECT_EQ(text->MissingGlyphs(), "") << text->text;
                }
            }
        }
        Time::SetScale(timeScale);
    }
};

TEST_F(RaceScreensTest, TheLobbyFillsAndTheCountdownStartsTheRace) {
    auto& lobby = PanelManager::Instance->Get<UI_Matchmaking>(PanelID::Matchmaking);
    EXPECT_EQ(lobby.playersRequired, ManagersMaster::BotManager()->BotsCount() + 1);

    Play("tap Play");
    EXPECT_TRUE(lobby.tip->IsActiveInHierarchy()) << "A newcomer has no goal to see yet, and learns to run instead";
    EXPECT_EQ(Watch(*lobby.playerCountText, RaceState::Countdown), (Texts{"1/5", "2/5", "3/5", "4/5", "5/5"}));
    RunFrames(1);
    EXPECT_FALSE(UI_SOR::instance->countdownButton->IsActiveSelf());
    EXPECT_EQ(Watch(UI_SOR::instance->countdownText->Owner().Get<Text>(), RaceState::Gameplay),
              (Texts{"3", "2", "1", "GO!"}));

    RunSeconds(2);
    EXPECT_TRUE(IsOpen(PanelID::HUD));
    EXPECT_FALSE(IsOpen(PanelID::SOR) || IsOpen(PanelID::Matchmaking) || IsOpen(PanelID::BeanBG));
    EXPECT_TRUE(IsHeard(Sound::Mus_Gameplay) && IsHeard(Sound::AMB_Gameplay));
}

TEST_F(RaceScreensTest, EveryWayToPauseStopsTheRaceUntilItIsResumed) {
    Play("tap Play\nuntil state Gameplay");
    // The third way brings its own resume, which must not set the race going: the Pause screen is
    // expected to be still up after it, and to need a tap.
    for (const auto [pause, resume] :
         {std::pair("tap Pause", "tap Resume"), {"key Escape", "key Escape"}, {"pause\nresume", "tap Resume"}}) {
        SCOPED_TRACE(pause);
        Play(pause);
        RunSeconds(0.5f);
        ASSERT_TRUE(IsOpen(PanelID::Pause));
        // A bot's position shows whether the race runs. It is taken after half a second, when the
        // pause has settled, and must be the same a second later.
        const Vec3 stoppedAt = BotAt(0).position;
        RunSeconds(1);
        EXPECT_EQ(BotAt(0).position, stoppedAt);

        Play(resume);
        RunSeconds(0.5f);
        EXPECT_TRUE(IsOpen(PanelID::HUD) && !IsOpen(PanelID::Pause));
        EXPECT_NE(BotAt(0).position, stoppedAt);
    }

    TextCalloutManager::instance->Spawn("Whoosh", {.displayTime = 5});
    Play("tap Pause\ntap Home\nuntil screen MainMenu\nwait 2");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(ShownCallouts(), Texts{});
    EXPECT_FALSE(IsOpen(PanelID::HUD) || IsHeard(Sound::Mus_Gameplay) || IsHeard(Sound::AMB_Gameplay));
}

TEST_F(RaceScreensTest, OnlyARunningRoundCanBePaused) {
    // Tries the pause directly and then through the scripted pause and resume. The time scale is
    // checked too, since a pause that stopped time without opening its screen would freeze the
    // race.
    const auto expectNoPause = [&] {
        PauseButton::StaticPause();
        Play("pause\nresume\nwait 0.1");
        EXPECT_FALSE(IsOpen(PanelID::Pause)) << EnumName(GameManager::state);
        EXPECT_EQ(Time::Scale(), 1);
    };
    expectNoPause();
    Play("tap Play\nuntil state Countdown");
    expectNoPause();
    WinRound();
    expectNoPause();  // The HUD is still on its way out.
    Play("tap Next");
    LoseRound();
    expectNoPause();
}

TEST_F(RaceScreensTest, TheStandingsFollowTheRace) {
    const Leaderboard& board = *Leaderboard::instance;
    ASSERT_EQ(board.leaderboardParent->Children().size(), 5);
    EXPECT_FALSE(board.botEntries[0]->beanIcon->sprite) << "no bean has been rolled yet";

    Play("tap Play\nuntil state Gameplay\nwait 4");
    EXPECT_EQ(board.ownPlayerEntry->placementText->text, "5");
    EXPECT_TRUE(board.ownPlayerEntry->eliminationHierarchy->IsActiveSelf());
    for (int i = 0; i < 4; ++i) {
        // Entries are looked up by bot, while rows are ordered by placement. Placement counts from
        // zero, so a bot with placement 2 sits in the third row.
        EXPECT_EQ(board.botEntries[i]->Owner().SiblingIndex(), BotAt(i).placement);
        EXPECT_EQ(board.botEntries[i]->beanIcon->sprite, BotAt(i).bean->leaderboardIcon);
    }

    WinRound();
    EXPECT_EQ(board.ownPlayerEntry->Owner().SiblingIndex(), 0);
    EXPECT_TRUE(board.ownPlayerEntry->winningHierarchy->IsActiveSelf());
}

TEST_F(RaceScreensTest, TheResultsMarkTheBotThatLeavesEvenIfItHasMovedUpSince) {
    Play("tap Play");
    WinRound();
    auto& loser = dynamic_cast<Bot&>(*GameManager::eliminatedBeanOfThisRound);
    loser.SetToPosition(loser.position + Vec3(0, 0, 4), false);
    // A smaller placement is a better one. The loser must overtake the elimination place after the
    // round is decided and before the results open, or the marks below would prove nothing; they
    // have to follow the racer recorded at the finish, not the order as it stands now.
    ASSERT_TRUE(RunUntil([&] { return loser.placement < GameManager::eliminationPlacement(); }, 0.2f));
    ASSERT_FALSE(IsOpen(PanelID::EOR));

    Play("until screen EOR\nwait 1");
    const UI_EOR& results = *UI_EOR::instance;
    EXPECT_EQ(NamesMarkedOut(), Texts{loser.Owner().name});
    EXPECT_EQ(results.entries[0]->scoreAddedText->text, "+" + results.coinsText->text);
    EXPECT_FLOAT_EQ(results.trophyProgressBar->Value(), 0.16f);

    Play("tap Next");
    EXPECT_FALSE(loser.Owner().IsActiveSelf());
    EXPECT_TRUE(Leaderboard::instance->botEntries[loser.botIndex]->eliminatedHierarchy->IsActiveSelf());
}

// A backdrop that hangs on over the change of round with nothing on it reads as a screen that failed to load.
TEST_F(RaceScreensTest, TheResultsNeverLeaveTheirBackdropBareOverTheNextRound) {
    Play("tap Play");
    WinRound();
    Play("until screen EOR\nwait 1");
    const SceneObject& results = UI_EOR::instance->Owner();
    const SceneObject& backdrop = *results.FindChild("Content/Backdrop");
    const std::array shown{results.FindChild("Content/Middle/Well"), results.FindChild("Content/Bottom/Next")};
    const Rect screen{Vec2(0), Vec2(device.size)};
    // The part of the screen that a rectangle covers, clipped to the screen first: 400 by 500
    // visible on 800 by 1000 gives 200,000 / 800,000 = 0.25.
    const auto share = [&](const Rect& rect) {
        const Rect seen = rect.Intersection(screen);
        return seen.IsEmpty() ? 0 : seen.Size().x * seen.Size().y / (screen.Size().x * screen.Size().y);
    };
    float mostBare = 0;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        // Frames with the backdrop gone, or with any of the well or the button still in view,
        // don't count. Of the rest the largest bare share is kept.
        if (!Area::Of(backdrop)->IsShown() ||
            std::ranges::any_of(shown, [&](const SceneObject* part) { return share(OnScreen(*part)) > 0; }))
            return;
        mostBare = std::max(mostBare, share(OnScreen(backdrop)));
    });
    Play("tap Next\nuntil state Countdown\nwait 1");
    EXPECT_FALSE(Area::Of(backdrop)->IsShown());
    EXPECT_LT(mostBare, 0.25f) << "of the screen held the bare backdrop";
}

// NEXT takes a touch before the last rows have been dealt. Those still on their way must not slide in sideways across
// a sheet that is already rising: every row takes its place in the column, and they leave together.
TEST_F(RaceScreensTest, ResultsLeftBeforeTheyAreAllDealtLeaveAsOneSheet) {
    Play("tap Play");
    WinRound();
    Play("until screen EOR");
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));
    const UI_EOR& results = *UI_EOR::instance;
    const SceneObject& well = *results.Owner().FindChild("Content/Middle/Well");
    // The widest sideways gap between a row's centre and the well's: rows centred at 270, 270 and
    // 700 in a well at 270 give 430.
    const auto farthestFromColumn = [&] {
        float farthest = 0;
        for (const Ref<LeaderboardEntry>& row : results.entries)
            farthest = std::max(farthest, std::abs(OnScreen(row->Owner()).Center().x - OnScreen(well).Center().x));
        return farthest;
    };
    ASSERT_GT(farthestFromColumn(), 10) << "Every row was in place before NEXT could be tapped";

    std::optional<float> leftAt;
    float farthestWhileRising = 0;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        if (!IsOpen(PanelID::EOR) || !PanelManager::Instance->Get(PanelID::EOR).IsHiding()) return;
        if (!leftAt) leftAt = Time::RealNow();
        // The rows get 0.15 seconds of real time from the first hiding frame to take their places;
        // later frames are measured.
        if (Time::RealNow() - *leftAt > 0.15f)
            farthestWhileRising = std::max(farthestWhileRising, farthestFromColumn());
    });
    Play("tap Next\nuntil state Countdown\nwait 1");
    // Without this, results that were never seen hiding would leave the measure at 0 and pass.
    ASSERT_TRUE(leftAt.has_value());
    EXPECT_LT(farthestWhileRising, 1) << "pixels between a row and its column, while the results rose";
}

// Whichever way leads on from a lost round, the race comes back in the very frame in which the tin's set goes: a sky
// left up over the race, or without its set, would show an empty screen for a frame, however short that frame is.
// Frames come unevenly at any rate, and the one after a late frame can be over in a millisecond, so the tap that leads
// on is taken in frames as short as that.
class LostRoundAtRate : public RaceScreensTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Fps, LostRoundAtRate, testing::Values(30, 60, 120));

TEST_P(LostRoundAtRate, EveryWayOnShowsTheRaceOrTheSetInEveryFrame) {
    constexpr int kHurriedRate = 1000;
    device.framesPerSecond = GetParam();
    const SceneObject& screen = UI_Elimination::instance->Owner();
    const Area& sky = *Area::Of(*screen.FindChild("Sky"));
    const SceneObject& set = *screen.FindChild("Set");
    std::vector<std::string> bare;
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        // The set counts only while the race is still in the state of the lost round; a sky over
        // any other state is noted with that state's name.
        if (sky.IsShown() && !(set.IsActiveInHierarchy() && GameManager::state == RaceState::EOREliminated))
            bare.push_back(EnumName(GameManager::state));
    });
    for (const auto [before, wayOn] :
         {std::pair{"tap Revive\nwait 5", "tap Close"}, {"", "tap Restart"}, {"", "tap Home"}}) {
        SCOPED_TRACE(wayOn);
        if (GameManager::state == RaceState::Menu) Play("tap Play");
        LoseRound();
        Play(before);
        // Raised just for the tap and what follows it, to frames of one millisecond; the lead-up
        // runs at the tested rate.
        device.framesPerSecond = kHurriedRate;
        Play(wayOn);
        ASSERT_TRUE(RunUntil([&] { return !sky.IsShown(); }, 1));
        device.framesPerSecond = GetParam();
        RunSeconds(0.5f);
        EXPECT_EQ(bare, std::vector<std::string>{}) << "the states of the frames that showed the sky without its set";
        bare.clear();
    }
    Play("until screen MainMenu");
}

TEST_F(RaceScreensTest, TheAxeSparesOnlyTheWinnerAndTheNextRaceStartsAfresh) {
    Play("tap Play");
    WinRace();
    const UI_EOR& results = *UI_EOR::instance;
    EXPECT_FALSE(CanTap("Continue") || CanTap("Next"));
    // The axe chops the runners-up, and once the banner is up they stand whole on their own steps again.
    const auto onPodium = [] {
        std::vector<Ref<Character>> beans;
        for (const Ref<Character>& bean : Character::instances)
            if (bean->state == Character::State::Podium) beans.push_back(bean);
        return beans;
    };
    // A set, because a bean that stays down is seen again at every look, ten times a second.
    std::set<const Character*> chopped;
    // Runs a second past the swing and the banner together, so that both are over when the podium
    // is inspected.
    for (float waited = 0; waited < results.axeSwingDelay + results.victoryBannerDelay + 1; waited += 0.1f) {
        RunSeconds(0.1f);
        for (const Ref<Character>& bean : onPodium())
            if (!bean->collider->IsEnabled()) chopped.insert(bean.Get());
    }
    const std::vector<Ref<Character>> podium = onPodium();
    ASSERT_EQ(podium.size(), 3);
    EXPECT_EQ(chopped.size(), 2);
    EXPECT_FALSE(chopped.contains(ManagersMaster::Player.Get()));
    for (int place = 0; place < 3; ++place) {
        // Beans are matched to steps by position, within 0.1, since the list follows
        // Character::instances and not the places.
        const auto standing = std::ranges::find_if(podium, [&](const Ref<Character>& bean) {
            return glm::distance(bean->Owner().Position(), results.podiums[place]->Position()) < 0.1f;
        });
        ASSERT_NE(standing, podium.end()) << "step " << place + 1 << " stands empty";
        EXPECT_TRUE((*standing)->artContainer->IsActiveSelf()) << "step " << place + 1 << " stands empty";
        EXPECT_EQ((*standing)->isPlayer(), place == 0);
    }

    Play("tap Continue");
    EXPECT_TRUE(GameCamera::instance->IsLive());
    EXPECT_FALSE(results.podiumCamera->IsActiveInHierarchy());

    Play("home\ntap Play\nuntil state Gameplay");
    for (const Ref<Character>& bean : Character::instances) EXPECT_TRUE(bean->artContainer->IsActiveInHierarchy());
    WinRound();
    Play("until screen EOR\nwait 1");
    // One name, though the last race ended with four out: the marks and ticks must start from the
    // first round again.
    EXPECT_EQ(NamesMarkedOut().size(), 1);
    EXPECT_TRUE(results.trackProgressTickAnims[0]->IsInState("OnIdle"));
    EXPECT_TRUE(results.trackProgressTickAnims[1]->IsInState("Empty"));
}

TEST_F(RaceScreensTest, TheResultsOpenOnNoTextOfTheRaceAndThePodiumShowsOnlyItsOwn) {
    Play("tap Play");
    for (int round = 0; round < 4; ++round) {
        WinRound();
        // Proves there was a callout to clear; otherwise the check at the results would mean
        // nothing.
        ASSERT_FALSE(ShownCallouts().empty()) << "the finish is paid on the screen";
        Play("until screen EOR");
        const Texts shown = ShownCallouts();
        if (round == 3) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].starts_with("First place!")) << shown[0];
        } else {
            EXPECT_EQ(shown, Texts{}) << "round " << round;
            Play("tap Next");
        }
    }
}

TEST_F(RaceScreensTest, ALostRoundGivesWayToItsSetWithNothingOfTheRaceOverIt) {
    Play("tap Play\nuntil state Gameplay\nwait 1");
    ASSERT_TRUE(ShowsHowToSteer() && IsOpen(PanelID::HUD));
    HoldBots(false);
    // The condition also keeps a callout on screen, spawning another whenever the last has gone.
    // The screen is tested first, so none is spawned once it is open, and any found below was left
    // over from the race.
    ASSERT_TRUE(RunUntil(
        [] {
            if (IsOpen(PanelID::Elimination)) return true;
            if (ShownCallouts().empty()) TextCalloutManager::instance->Spawn("Whoosh", {.displayTime = 5});
            return false;
        },
        180));
    EXPECT_FALSE(IsOpen(PanelID::HUD));
    EXPECT_FALSE(ShowsHowToSteer());
    EXPECT_EQ(ShownCallouts(), Texts{});
}

TEST_F(RaceScreensTest, ALoserWhoHasRevivedAlreadyMayOnlyStartOverOrGoHome) {
    UI_Elimination& screen = *UI_Elimination::instance;
    for (const char* wayOn : {"tap Restart\nuntil state Gameplay", "key Escape\nuntil screen MainMenu"}) {
        if (GameManager::state == RaceState::Menu) Play("tap Play\nuntil state Gameplay");
        // Set by hand, which spares the test an actual revive, and before the round is lost, as
        // the screen has to know it by the time it opens.
        screen.hasRevivedThisRound = true;
        LoseRound();
        RunSeconds(2.5f);
        EXPECT_FALSE(CanTap("Revive") || CanTap("NoThanks"));
        EXPECT_TRUE(screen.clapperAnim->IsInState("Shut"));
        EXPECT_LT(glm::distance(ManagersMaster::Player->Owner().Position(), screen.beanParent->Position()), 0.1f);

        Play(wayOn);
        EXPECT_FALSE(IsOpen(PanelID::Elimination) || screen.beanParent->IsActiveInHierarchy());
    }
}

TEST_F(RaceScreensTest, TurningDownTheReviveLeavesItsTimerWhereItHadRun) {
    const UI_Elimination& screen = *UI_Elimination::instance;
    Play("tap Play");
    LoseRound();
    // A quarter of the time puts the slider near 0.25, and the bounds of 0.1 and 0.4 leave room
    // for the opening. Turning the offer down must neither run it to the end nor start it again.
    RunSeconds(screen.continueDuration / 4);
    const float elapsed = screen.sliderContinueTimer->Value();
    ASSERT_GT(elapsed, 0.1f);
    ASSERT_LT(elapsed, 0.4f);

    Play("tap NoThanks");
    RunSeconds(0.5f);
    EXPECT_NEAR(screen.sliderContinueTimer->Value(), elapsed, 0.1f) << "the press itself takes a moment";
}

TEST_F(RaceScreensTest, HammeringTheBackKeyTakesOneStepAtATime) {
    const auto hammerUntil = [&](RaceState state) {
        for (int i = 0; i < 1000 && GameManager::state != state; ++i) {
            Play("key Escape");
            ASSERT_FALSE(IsOpen(PanelID::Popups));
        }
        ASSERT_EQ(GameManager::state, state);
    };
    Play("tap Play");
    hammerUntil(RaceState::Gameplay);
    WinRound();
    // The same hammering now has to pass through the results. Round counts from zero, so 1 is the
    // second round, with none skipped.
    hammerUntil(RaceState::Gameplay);
    EXPECT_EQ(GameManager::round, 1);

    for (int i = 0; i < 21; ++i) Play("key Escape");
    RunSeconds(1);
    // Presses made during a transition may be ignored, so their number doesn't tell which of the
    // two is up, but one must be, with the time scale to match.
    EXPECT_NE(IsOpen(PanelID::Pause), IsOpen(PanelID::HUD));
    EXPECT_EQ(Time::Scale(), IsOpen(PanelID::Pause) ? 0 : 1);
    Play("home");
}

TEST_F(RaceScreensTest, EveryLabelFitsInEveryLanguageAndShape) {
    ManagersMaster::Player->Owner().name = "<size=900%>W";
    Play("tap Play");
    ExpectLegible(PanelID::Matchmaking);
    Play("until state Countdown\nwait 0.5");
    // The button is hidden during the countdown of an ordinary race, and its label is measured all
    // the same.
    UI_SOR::instance->countdownButton->SetActive(true);
    ExpectLegible(PanelID::SOR);
    Play("until state Gameplay\ntap Pause");
    ExpectLegible(PanelID::Pause);
    Play("tap Resume");

    LoseRound();
    UI_Elimination::instance->adReviveButton->SetActive(true);
    UI_Elimination::instance->SetState(UI_Elimination::State::Countdown);
    RunSeconds(1);
    ExpectLegible(PanelID::Elimination);
    UI_Elimination::instance->ShowEliminated();
    ExpectLegible(PanelID::Elimination);
    Play("tap Restart");

    WinRound();
    Play("until screen EOR");
    ExpectLegible(PanelID::EOR);
    EXPECT_EQ(UI_EOR::instance->entries[0]->playerNameText->Lines(), Texts{"<size=900%>W"});
    // Round 0 was won above. The last pass taps no NEXT after its win, so the loop ends on the
    // podium, the results' other layout.
    for (int round = 1; round < 4; ++round) {
        Play("tap Next");
        WinRound();
    }
    ASSERT_TRUE(RunUntil([] { return CanTap("Continue"); }));
    ExpectLegible(PanelID::EOR);
}

}  // namespace
