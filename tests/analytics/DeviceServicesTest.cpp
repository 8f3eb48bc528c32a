/*
 * Checks the parts of the game that talk to the device: notifications, haptics, crash metadata,
 * sharing, links and the region. The tests set the simulated device's clock, platform, locale or
 * system description, play a short script and read what the matching service's journal received.
 * Journals are emptied when they are read, so many tests take and discard one first to leave only
 * the calls of the step they check.
 */
#include "analytics/device/DiagnosticsManager.h"
#include "analytics/device/HapticsManager.h"
#include "analytics/device/LocalNotificationManager.h"
#include "analytics/device/RegionDetect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryManager.h"
#include "race/effects/FeedbackEffects.h"
#include "support/Game.h"
#include "support/Journals.h"
#include "ui/localisation/LocManager.h"
#include "ui/sharing/ShareScreenButton.h"

#include <gmock/gmock.h>

namespace {

using Nolbrook::Diagnostics::DiagnosticsManager;
using testing::ElementsAre, testing::EndsWith, testing::FloatNear, testing::HasSubstr, testing::IsEmpty, testing::Pair;

struct DeviceServicesTest : GameTest {
    /// Leaves the game and comes back. Returns what was scheduled meanwhile: in how many hours, and what it says.
    std::vector<std::pair<float, std::string>> NotificationsWhileAway() {
        // Drops what was scheduled earlier, so that only this pause is measured.
        TakeJournal("notifications");
        Play("pause");
        std::vector<std::pair<float, std::string>> sent;
        // The journal holds the delay in seconds; the tests below reckon in hours.
        for (const auto& line : TakeJournal("notifications"))
            sent.emplace_back(line["data"]["delaySeconds"].get<float>() / 3600, line["data"]["message"]);
        Play("resume");
        EXPECT_THAT(TakeCalls("notifications"), testing::Contains("CancelAll()"));
        return sent;
    }
};

TEST_F(DeviceServicesTest, AnEventRemindsDailyThenMakesALastCall) {
    LaunchWith();
    ManagersMaster::Save();  // This fixes the event's start.
    const ThemedEventTypes event = *ThemedEventManager::FirstActiveEvent();
    const auto [start, end] = *ThemedEventManager::GetEventStartEndDate(event);
    // The day counts below depend on the event lasting exactly 14 days.
    ASSERT_EQ((end - start).Days(), 14);
    const auto after = [&](double days) {
        device.utcNow = start + TimeSpan::FromDays(days);
        return NotificationsWhileAway();
    };
    // Half a day after day 2 the next reminder is 12 hours off, on day 3, when 14 - 3 = 11 days
    // remain.
    EXPECT_THAT(after(2.5), ElementsAre(Pair(FloatNear(12, 0.01f), EndsWith("Days left: 11"))));
    EXPECT_THAT(after(13), ElementsAre(Pair(FloatNear(24, 0.01f), ThemedEventManager::GetLocalisedEventName(event) +
                                                                      ": last day! Run, bean, run!")));
    // Day 13.25 plus 6 hours is day 13.5, which is 12 hours before the end.
    EXPECT_THAT(after(13.25), ElementsAre(Pair(FloatNear(6, 0.01f), EndsWith("only 12 hours to go!"))));
    // Day 13.6 is past that last call, so the event has nothing more to announce.
    EXPECT_THAT(after(13.6), IsEmpty()) << "The chests are long since ready";
}

TEST_F(DeviceServicesTest, WithEveryPrizeWonTheChestsThatAreStillLockedRemind) {
    LaunchWith();
    // Granting the amount of each ladder's last reward wins all its prizes. That silences the
    // event reminders and leaves the chests as the only source.
    for (const auto& ladder : ThemedEventManager::GetEventCurrencysForAllEvents())
        InventoryManager::AddCurrency(ladder->currencyType, ladder->rewards.back().amount);
    const auto hoursOf = [](CountdownIds id) {
        return ManagersMaster::CountdownManager()->GetDuration(id).TotalHours();
    };
    const float common = hoursOf(CountdownIds::CommonChest), rare = hoursOf(CountdownIds::RareChest);
    RunFrames(1);

    EXPECT_THAT(NotificationsWhileAway(), ElementsAre(Pair(FloatNear(common, 0.01f), HasSubstr("Your chest")),
                                                      Pair(FloatNear(rare, 0.01f), HasSubstr("rare chest"))));
    // One minute past the common chest's time, so only the rare one is still locked. That extra
    // minute is about 0.017 hours, which is why the tolerance here is 0.1 instead of 0.01.
    PassMinutes(common * 60 + 1);
    EXPECT_THAT(NotificationsWhileAway(), ElementsAre(Pair(FloatNear(rare - common, 0.1f), HasSubstr("rare chest"))));
    // The rare chest is still locked, so the empty list is due to the withdrawn leave alone.
    LocalNotificationManager::SetUserAcceptedLocalNotifications(false);
    EXPECT_THAT(NotificationsWhileAway(), IsEmpty());
}

TEST(LocalNotifications, TheNextDayOfATypeMayBeToday) {
    // 1 March 2026 is a Sunday. Asking for Sunday gives that day's midnight, already twelve hours
    // past, and asking for Saturday gives the 7th, six days on.
    const DateTime sundayNoon = *DateTime::ParseIso("2026-03-01T12:00:00Z");
    EXPECT_EQ(LocalNotificationManager::GetNextDayOfType(sundayNoon, std::chrono::Sunday).ToIso(),
              "2026-03-01T00:00:00Z");
    EXPECT_EQ(LocalNotificationManager::GetNextDayOfType(sundayNoon, std::chrono::Saturday).ToIso(),
              "2026-03-07T00:00:00Z");
}

TEST_F(DeviceServicesTest, HapticsNeedARecentPhoneAndThePlayersLeave) {
    // The level is read from the text after "API-". 24 is too low and 25 is enough, while a
    // missing number, a word or a number with text joined to it, as in "26-beta", is refused. The
    // valid case stands last on purpose: its description stays set, and the rest of the test needs
    // a phone that can vibrate.
    for (const auto [description, valid] : {std::pair("Linux", false),
                                            {"Android OS 7 / API-24 (N)", false},
                                            {"API-", false},
                                            {"OS / API-new", false},
                                            {"Android OS 8 / API-26-beta (O)", false},
                                            {"Android OS 7.1 / API-25 (N-1)", true}}) {
        device.info.osDescription = description;
        EXPECT_EQ(HapticsManager::IsDeviceValid(), valid) << description;
    }

    StartAtHome();
    TakeCalls("haptics");
    // None sends nothing. The single Cancel below belongs to the Warning, just as one tap on a
    // button gives a Cancel and a Play.
    HapticsManager::Play(HapticTypes::None, 1);
    HapticsManager::Play(HapticTypes::Warning, 3);
    EXPECT_THAT(TakeCalls("haptics"), ElementsAre("Cancel()", "Play(Warning)"));

    Play("tap Settings");
    EXPECT_THAT(TakeCalls("haptics"), ElementsAre("Cancel()", "Play(LightImpact)")) << "The kit's buttons are felt";
    ExpectLegibleInEveryLanguage();
    Play("tap UI_Settings.ToggleHaptics");
    // The tap that switches haptics off may itself be felt, so its calls are discarded before the
    // silence is checked.
    TakeCalls("haptics");
    HapticsManager::Play(HapticTypes::Warning, 1);
    Play("tap UI_Settings.ToggleSound");
    EXPECT_THAT(TakeCalls("haptics"), IsEmpty());
    EXPECT_EQ(PrefsValueHandler::GetInt("HapticsOn"), 0);
}

TEST_F(DeviceServicesTest, TheWayFromThePodiumToThePrizeIsFelt) {
    device.info.osDescription = "Android OS 9 / API-28 (P)";
    StartAtHome();
    using enum FeedbackEffects::FeedbackTypes;
    // Each its own, apart from the light taps of the buttons and the success of the winner's banner.
    ManagersMaster::FeedbackEffectsManager()->effects = {{EORBotKilled, {}, HapticTypes::HeavyImpact},
                                                         {RewardChestLand, {}, HapticTypes::MediumImpact},
                                                         {RewardChestOpen, {}, HapticTypes::Failure},
                                                         {OpenedReward, {}, HapticTypes::Selection},
                                                         {ProgressFill, {}, HapticTypes::Warning}};
    Play("career 1\nwait 2");
    // Each effect was given a type of its own, so a Failure, for instance, can only come from the
    // chest opening. Order and repeats are left unchecked.
    EXPECT_THAT(TakeCalls("haptics"),
                testing::IsSupersetOf({"Play(HeavyImpact)", "Play(Success)", "Play(MediumImpact)", "Play(Failure)",
                                       "Play(Selection)", "Play(Warning)", "Play(LightImpact)"}));
}

TEST_F(DeviceServicesTest, EveryStepOfTrainingIsFeltAndAMilestoneMore) {
    device.info.osDescription = "Android OS 9 / API-28 (P)";
    StartAtHome({{"RaceNumber", 7}, {"PlayerCurrency_Coins", 1000}});
    // Lets the home screen settle, then drops its haptics so that only the taps on Train are
    // collected.
    RunSeconds(1.5f);
    TakeCalls("haptics");
    std::vector<std::string> felt;
    for (int taps = 1; taps <= 5; ++taps) {
        Play("tap Train");
        std::ranges::copy(TakeCalls("haptics"), std::back_inserter(felt));
    }
    // The first four taps each give a Selection; the fifth reaches the milestone and gives a
    // Success instead.
    EXPECT_THAT(felt, ElementsAre("Cancel()", "Play(Selection)", "Cancel()", "Play(Selection)", "Cancel()",
                                  "Play(Selection)", "Cancel()", "Play(Selection)", "Cancel()", "Play(Success)"));
}

TEST_F(DeviceServicesTest, TheTinSlamsShutOnTheLoserWithAThud) {
    device.info.osDescription = "Android OS 9 / API-28 (P)";
    StartAtHome();
    Play("tap Play\nuntil state EOREliminated");
    // Discards everything up to the elimination, so the thud must be the only thing felt in the
    // next eight seconds.
    TakeCalls("haptics");
    Play("wait 8");
    EXPECT_THAT(TakeCalls("haptics"), ElementsAre("Cancel()", "Play(HeavyImpact)"));
}

TEST_F(DeviceServicesTest, CrashMetadataFollowsTheLifeCycleAndOutlivesAFailingCallback) {
    StartEngine();
    DiagnosticsManager& diagnostics =
        Place("DiagnosticsManager: {dynamicDataRefreshRate: 2}").Get<DiagnosticsManager>();
    Play("pause\nresume");
    // The first two entries date from the component's creation; the last two are the pause and the
    // resume.
    EXPECT_THAT(TakeCalls("crash-reports"),
                ElementsAre(EndsWith("(application_paused, False)"), EndsWith("(application_quitting, False)"),
                            EndsWith("(application_paused, True)"), EndsWith("(application_paused, False)")));

    int asked = 0;
    // Callbacks are asked once when assigned and again at each refresh. "a" answers while the
    // counter is 0 and throws as soon as "b" has raised it, so it fails at the first refresh.
    diagnostics.AssignMetaData("a", [&]() -> EventText { return asked ? throw std::runtime_error("No") : "fine"; });
    diagnostics.AssignMetaData("b", [&]() -> EventText { return std::to_string(++asked); });
    diagnostics.AssignMetaData("c", []() -> EventText { return "replaced"; });
    // The plain value replaces the callback, so "c" is not sent again at a refresh.
    diagnostics.AssignMetaData("c", 5);
    EXPECT_THROW(diagnostics.AssignMetaData("", 5), std::invalid_argument);
    TakeCalls("crash-reports");

    // Three seconds hold one refresh at a rate of 2. "b" moves from 1 to 2, although "a", which is
    // asked before it, throws.
    RunSeconds(3);
    Stop();
    EXPECT_THAT(TakeCalls("crash-reports"), ElementsAre(EndsWith("(b, 2)"), EndsWith("(application_quitting, True)")));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Unable to update the dynamic meta-data for 'a' as an exception occurred. No"));
}

TEST_F(DeviceServicesTest, SharingHandsOverASquarePictureOfTheBeanAndTheStoreLink) {
    StartAtHome({{"RaceNumber", 3}});
    Play("tap Share");
    const std::filesystem::path file = device.info.dataFolder / "screenshot.png";
    EXPECT_THAT(TakeCalls("sharing"),
                ElementsAre(EndsWith("! https://store.example/store/apps/details?id=com.nolbrook.tumblewickscurry, " +
                                     file.string() + ", image/png)")));
    const Picture picture = Picture::Load(file);
    EXPECT_EQ(picture.size, glm::ivec2(540));
    // Column 270 is the middle of the 540 pixel square, where the bean stands.
    const Color belly = picture.At(270, 330);
    EXPECT_GT(belly.r, belly.b) << "Grindle is orange, and the sky is not";

    // Called by hand with this argument, the callback shares nothing and reports a permission
    // failure.
    Scene::FindAll<ShareScreenButton>().at(0)->PermissionCallback("True");
    EXPECT_THAT(TakeCalls("sharing"), IsEmpty());
    EXPECT_THAT(TakeCalls("engine-analytics"), testing::IsSupersetOf({"Custom(ShareButton_Pressed_Success)",
                                                                      "Custom(ShareButton_Pressed_Permission_Fail)"}));
}

TEST_F(DeviceServicesTest, TheSmallPrintOpensThePlatformsLinkOnlyWhenAsked) {
    StartAtHome();
    // Privacy is opened twice but confirmed once, so it yields a single link. The platform changes
    // only afterwards, which shows that the link is chosen at the moment of the tap.
    Play("tap Settings\ntap Privacy\ntap Cancel\ntap Privacy\ntap Confirm");
    device.info.platform = DeviceInfo::Platform::IOS;
    Play("tap Terms\ntap Confirm");
    EXPECT_THAT(device.openedUrls, ElementsAre(EndsWith("example/privacy"), EndsWith("/ios/terms")));
}

TEST_F(DeviceServicesTest, TheRegionIsTheLocalesCountryOnceThatIsAKnownOne) {
    StartEngine();
    using enum RegionDetect::Regions;
    // "de" names no country and "sv_SE" one that is not known; neither is remembered, or "en_us"
    // could not succeed after them. Once US has been found it is kept, so "en_GB" still gives US.
    for (const auto [locale, region] : {std::pair("de", Unknown), {"sv_SE", Unknown}, {"en_us", US}, {"en_GB", US}}) {
        device.info.locale = locale;
        EXPECT_EQ(RegionDetect::GetRegion(), region) << locale;
    }
    // "Region" holds the country as the locale spelled it, and "Reg" the name of the region.
    EXPECT_EQ(PrefsValueHandler::GetString("Region"), "us");
    EXPECT_EQ(PrefsValueHandler::GetString("Reg"), "US");
}

}  // namespace
