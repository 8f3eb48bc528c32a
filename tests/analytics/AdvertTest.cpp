/*
 * Drives the game by script against LocalAdverts and checks what a rewarded advert does to the
 * player's reward, the running race, the sound and the analytics. Adverts are opened through the
 * game's own buttons or through the fixture's Show, then closed by a tap, by a key or by calling
 * the service directly. The outcome is read from game state, the reward counter and the services'
 * journals. The last test runs without the game and calls TrackingConsent directly.
 */
#include "analytics/adverts/AdManager.h"
#include "analytics/adverts/LocalAdverts.h"
#include "foundation/ManagersMaster.h"
#include "player/Career.h"
#include "player/Screens.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "support/Game.h"
#include "support/Journals.h"
#include "support/Launch.h"
#include "ui/audio/AudioFilesSelectionManager.h"
#include "ui/localisation/LocManager.h"

#include <gmock/gmock.h>

namespace {

using enum GameManager::State;
using testing::Contains, testing::ElementsAre, testing::Not, testing::StartsWith;

struct AdvertTest : GameTest {
    int rewards = 0;

    // The cast is to a reference, so any other kind of service throws std::bad_cast here instead
    // of yielding null.
    static LocalAdverts& Service() { return dynamic_cast<LocalAdverts&>(*AdvertService::current); }
    static AudioFilesSelectionManager& Sounds() { return *ManagersMaster::AudioFilesSelectionManager(); }

    // The reward callback only counts, which lets a test tell one payment from two. It captures
    // the fixture, so it must not run after the test has ended.
    bool Show() {
        return AdManager::ShowRewardedAd("Test", [this] { ++rewards; }, "Test");
    }
};

TEST_F(AdvertTest, AReviveClosedEarlyPaysNothing) {
    StartAtHome();
    // Three seconds is too short to earn the reward; the payment test below waits 5.1 before it
    // taps Close.
    Play("tap Play\nuntil state EOREliminated\ntap Revive\nwait 3\nkey Escape\nwait 0.5");
    EXPECT_FALSE(CanTap("Revive"));
    Play("wait 8");
    EXPECT_EQ(GameManager::state, EOREliminated);
    EXPECT_THAT(TakeCalls("adverts"), ElementsAre("SetConsent(false)", "Initialise()", "ValidateIntegration()",
                                                  "ShowRewardedAdvert(Revive)", "Closed()"));
    EXPECT_THAT(TakeCalls("sdk-analytics"), Not(Contains(StartsWith("AdEvent"))));
    Play("home");
}

TEST_F(AdvertTest, TheStartWaitsBehindABoostAdvertEvenIfTheGameIsLeftMeanwhile) {
    StartAtHome({{"RaceNumber", 1}});
    GoToNextRound(playtest);
    Play("wait 2");
    GameManager::OnReachedFinish();
    Play("wait 1");
    GameManager::NextRound();
    const float usualSpeed = ManagersMaster::Player->typeSpecificSpeedMultiplier();

    Play("tap Boost");
    // Taken once the advert is up. The exact comparison below is deliberate: a single frame of
    // game time during the ten seconds would break it.
    const float gameTime = Time::Now();
    ExpectLegibleInEveryLanguage();
    Play("pause\nresume\nwait 10");
    ExpectLegibleInEveryLanguage();
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(GameManager::state, Countdown);
    EXPECT_EQ(Audio::GlobalVolume(), 0);

    Play("tap Close 2\nuntil state Gameplay");
    // The pause and resume happened behind the advert and must not leave the pause panel over the
    // race.
    EXPECT_FALSE(IsOpen(PanelID::Pause));
    EXPECT_EQ(Audio::GlobalVolume(), 1);
    EXPECT_GT(ManagersMaster::Player->typeSpecificSpeedMultiplier(), usualSpeed);
    EXPECT_THAT(TakeCalls("sdk-analytics"), Contains("AdEvent(Show, RewardedVideo, null, Boost)").Times(1));
}

TEST_F(AdvertTest, ARaceUnderWayStandsStillAndItsMusicComesBack) {
    StartAtHome();
    // The finger stays down, so the racers are in motion when the advert opens.
    Play("tap Play\nuntil state Gameplay\ntouch down 0.5 0.8\nwait 1");
    const auto positions = [] {
        std::vector<Vec3> all;
        for (const Ref<Character> bean : Character::activeCharacters) all.push_back(bean->position);
        return all;
    };
    Show();
    // One frame passes before the snapshot, so the positions are those of a race already halted.
    RunFrames(1);
    const std::vector<Vec3> before = positions();
    Play("touch up 0.5 0.8\nwait 2");
    EXPECT_EQ(positions(), before);
    EXPECT_FALSE(Sounds().IsPlayingAudio(AudioSoundRelationType::Mus_Gameplay));

    Play("tap Close");
    EXPECT_NE(positions(), before);
    EXPECT_TRUE(Sounds().IsPlayingAudio(AudioSoundRelationType::Mus_Gameplay));
}

TEST_F(AdvertTest, MusicThatPlayedOnBehindAnAdvertIsNotStartedAgain) {
    StartAtHome();
    Play("tap Play\nuntil state Countdown\nwait 0.5");
    const PlayingSound music = Sounds().PlayAudio(AudioSoundRelationType::Mus_Gameplay);
    ASSERT_TRUE(music);
    Show();
    Play("tap Close");
    // Getting the same sound back shows that the first one is still playing; a restart would give
    // another.
    EXPECT_EQ(Sounds().PlayAudio(AudioSoundRelationType::Mus_Gameplay), music);
}

TEST_F(AdvertTest, ARewardIsPaidOnceAndOnlyWithinASecondOfTheClose) {
    StartAtHome();
    // A reward 0.5 seconds after the close pays once, and one after 1.2 seconds pays nothing.
    for (const auto [delay, paid] : {std::pair(0.5f, 1), {1.2f, 0}}) {
        rewards = 0;
        ASSERT_TRUE(Show());
        RunFrames(2);
        Service().Close();
        Service().onClosed();
        RunSeconds(delay);
        Service().onRewarded("Test");
        RunSeconds(2);
        EXPECT_EQ(rewards, paid) << delay;
    }

    Show();
    // The counter stands at 0 after the late case, so the 1 below comes from this advert alone,
    // although its close is reported again.
    Play("wait 5.1\ntap Close");
    Service().onClosed();
    EXPECT_EQ(rewards, 1);
    // Three adverts were shown and two paid, so there are two completions.
    EXPECT_THAT(TakeCalls("engine-analytics"), Contains("AdComplete(true, null, Test)").Times(2));
}

TEST_F(AdvertTest, WithNoAdvertReadyThePlayerIsToldAndNoReviveIsOffered) {
    StartAtHome({{"RaceNumber", 3}});
    Service().hasAdverts = false;
    for (const char* dismissal : {"tap Confirm", "key Escape\nwait 1"}) {
        Play("tap Chests\ntap WatchAdvert");
        EXPECT_TRUE(IsShown(LocManager::instance->Get(LocIDs::Advert_NotReady)));
        ExpectLegibleInEveryLanguage();
        Play(dismissal);
        EXPECT_FALSE(IsOpen(PanelID::Popups) || IsOpen(PanelID::Rewards));
        Play("home");
    }
    Play("tap Play\nuntil state EOREliminated\nwait 1");
    EXPECT_FALSE(CanTap("Revive"));
}

struct TrackingConsentTest : EngineTest {};

TEST_F(TrackingConsentTest, EveryoneWhoAsksWhileTheRequestIsUnderWayIsAnswered) {
    using State = TrackingConsent::ConsentState;
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string who) {
        return [&heard, who](State state) { heard.push_back(who + " " + EnumName(state)); };
    };
    TrackingConsent::PollTrackingConsent(hear("early"));
    // Set by hand so that the next callers have to wait instead of being answered at once like
    // "early".
    TrackingConsent::isRunning = true;
    TrackingConsent::PollTrackingConsent(hear("waiting"));
    // This callback asks again while the waiting callers are being answered, so the list may grow
    // during that pass and the newcomer must still get its answer.
    TrackingConsent::PollTrackingConsent([&](State state) {
        hear("impatient")(state);
        TrackingConsent::PollTrackingConsent(hear("again"));
    });
    EXPECT_THAT(heard, ElementsAre("early Denied"));

    const Ref<SceneObject> request = Place("{}");
    request->Add<TrackingConsent::ConsentRequest>().DetermineConsent();
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("early Denied", "waiting Denied", "impatient Denied", "again Denied"));
    EXPECT_FALSE(TrackingConsent::isRunning);
    // The reference turns false because the request's object is gone once consent is settled.
    EXPECT_FALSE(request);
}

}  // namespace
