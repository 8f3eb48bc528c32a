/*
 * Checks the analytics hub and its back ends by raising events and reading back the calls that
 * each service's journal recorded. Most tests build an AnalyticsState by hand: back ends are added
 * first, Initialise starts them, and only then do events reach them. Others use a back end alone,
 * or place the Analytics component in a scene to follow its life cycle. Results, warnings and
 * errors are checked along with the journals, since a refused event and a masked one differ only
 * there. The final test covers the journal itself.
 */
#include "analytics/hub/Analytics.h"
#include "analytics/systems/AttributionAnalytics.h"
#include "analytics/systems/EngineAnalytics.h"
#include "analytics/systems/SdkAnalytics.h"
#include "platform/services/Journal.h"
#include "support/Journals.h"
#include "support/Launch.h"

#include <gmock/gmock.h>

namespace {

using namespace Nolbrook::GeneralAnalytics;
using enum AnalyticsResult;
using Kinds = AnalyticEventTypes;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

// An optional argument left out. Its trace differs by event: LevelQuit keeps a bare colon,
// TutorialSkip drops the part, and AdEvent prints null.
constexpr std::nullopt_t none = std::nullopt;

struct AnalyticsHubTest : EngineTest {
    AnalyticsState hub;

    // The hub shares ownership of the new back end. The returned reference stays good when the
    // list grows, because only the pointers move.
    template <class System> System& Add() {
        return static_cast<System&>(*hub.initialiseSystems.emplace_back(std::make_shared<System>()));
    }
};

TEST_F(AnalyticsHubTest, TheSdkIsSentEachEventInItsOwnTerms) {
    Add<SdkAnalytics>();
    hub.Initialise();
    TakeCalls("sdk-analytics");

    // The event is raised while the arguments are evaluated, so the journal holds just that one
    // call when it is read. TakeCalls also empties it for the next line.
    const auto sends = [](AnalyticsResult result, const char* call) {
        EXPECT_EQ(result, Ok) << call;
        EXPECT_THAT(TakeCalls("sdk-analytics"), ElementsAre(call));
    };
    // Scores are rounded with halves going to the even number: 2.5 becomes 2, the text "3.5"
    // becomes 4 and 10.4 becomes 10. Text that is no number counts as 0, and true as 1.
    sends(hub.LevelStart(5, {{"score", 2.5f}}), "ProgressionEvent(Start, 5, 2)");
    sends(hub.LevelComplete("cave", 7, {{"score", "3.5"}}), "ProgressionEvent(Complete, cave, 7, 4)");
    sends(hub.LevelFail("cave"), "ProgressionEvent(Fail, cave, 0)");
    sends(hub.LevelQuit(none), "DesignEvent(level_quit:)");
    sends(hub.LevelSkip("cave", 2, {{"score", "lots"}}), "DesignEvent(level_skip:cave:2:0)");
    sends(hub.LevelUp(4, {{"score", 9}}), "DesignEvent(level_up:4)");
    sends(hub.GameStart({{"score", true}}), "DesignEvent(game_start:1)");
    sends(hub.GameOver(3, "boss", {{"score", 10.4f}}), "DesignEvent(game_over:3:boss:10)");
    // A blank name is treated like a missing one and leaves no empty part in the event's id.
    sends(hub.GameOver(3, " "), "DesignEvent(game_over:3)");
    // Here the step is sent as the event's value, whereas TutorialStep puts it into the id.
    sends(hub.AchievementStep(2, "hop"), "DesignEvent(achievement_step:hop, 2)");
    sends(hub.TutorialStep(2, "steer"), "DesignEvent(tutorial_step:2:steer)");
    sends(hub.TutorialSkip(none), "DesignEvent(tutorial_skip)");
    sends(hub.ScreenVisit(ScreenName::Shop), "DesignEvent(screen_visit:Shop)");
    sends(hub.SocialShare(ShareType::Image, "net", none, "bob"), "DesignEvent(social_share:Image:net:bob)");
    sends(hub.StoreItemClick(StoreType::Soft, "hat", none), "DesignEvent(store_item_click:Soft:hat)");
    // Only "value" is sent. "total" would need a call of its own, which the next test switches on
    // through sendSuppliedEventData.
    sends(hub.Custom("death", {{"value", 12}, {"total", 3}}), "DesignEvent(death, 12)");
    sends(hub.CustomEvent({{"event", "boss_beaten"}}), "DesignEvent(boss_beaten)");
    sends(hub.AdComplete(true, none, "Revive"), "AdEvent(Show, RewardedVideo, null, Revive)");
    // The action and type may come as a number, as text or as the SDK's own enum: "6" arrives as
    // Banner and "clicked" as Clicked.
    sends(hub.AdSkip(false, AdvertisingNetwork::House, "A", {{"ad_action", 4}, {"ad_type", "6"}}),
          "AdEvent(Undefined, Banner, House, A)");
    sends(hub.AdStart(true, "net", "A", {{"ad_action", "clicked"}, {"ad_type", SdkAdType::Video}}),
          "AdEvent(Clicked, Video, net, A)");
    // The currency comes from the event data, not from the acquisition type. Gains are sent as
    // Source and spending as Sink.
    sends(hub.ItemAcquired(AcquisitionType::Soft, "shop", 5, "hat", 90, "costume", "1", "t", {{"currency", "coins"}}),
          "ResourceEvent(Source, coins, 5, costume, hat)");
    sends(hub.ItemSpent(AcquisitionType::Soft, "shop", 5, "hat", "costume", "1", "t", {{"currency", "coins"}}),
          "ResourceEvent(Sink, coins, 5, costume, hat)");
}

TEST_F(AnalyticsHubTest, TheSdkSendsNumbersAsExtrasButNothingOfAnEventThatItRefusesOrMasks) {
    SdkAnalytics sdk;
    sdk.sendSuppliedEventData = Kinds::AllEvents;
    sdk.ignoreDataKeys = {"secret"};
    // "value" goes out with the event and "total" follows as an extra. "secret" is on the ignore
    // list, and "cause" is dropped because it is not a number.
    sdk.Custom("death", {{"value", 12}, {"total", 3}, {"secret", 1}, {"cause", "saw"}});
    EXPECT_THAT(TakeCalls("sdk-analytics"), ElementsAre("DesignEvent(death, 12)", "DesignEvent(custom:total, 3)"));

    EXPECT_EQ(sdk.CustomEvent(), InvalidData);
    // The event's name must be text. The refusal also holds back "total", although extras are
    // switched on.
    EXPECT_EQ(sdk.CustomEvent({{"event", 5}, {"total", 3}}), InvalidData);
    EXPECT_EQ(sdk.ItemSpent(AcquisitionType::Soft, none, 1, none, none, none, none, {{"currency", " "}}), InvalidData);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("event data"), HasSubstr("'event'"), HasSubstr("\"currency\"")));

    sdk.activeEvents = AnalyticEventTypesUtil::Remove(Kinds::AllEvents, Kinds::CustomEvents);
    // A masked kind is no error: the result is Ok, and neither the event nor its extras are sent.
    EXPECT_EQ(sdk.Custom("death", {{"total", 3}}), Ok);
    EXPECT_THAT(TakeCalls("sdk-analytics"), IsEmpty());
}

TEST_F(AnalyticsHubTest, AllOperationsReachTheStandardEventOfTheirName) {
    Add<EngineAnalytics>();
    hub.Initialise();

    std::vector<std::string> raised;
// Casting a null pointer to a function type with the operation's parameters lets the lambda deduce
// their types. It then calls the operation with a default value for each, so the list of
// operations needs no arguments written out here.
#define RAISE(Name, Kind, Parameters, Arguments)                                                                       \
    [&]<class... Types>(void (*)(Types...)) { hub.Name(Types{}...); }(static_cast<void(*) Parameters>(nullptr));       \
    raised.push_back(#Name);
    ANALYTIC_OPERATIONS(RAISE)

    std::vector<std::string> heard;
    for (const auto& line : TakeJournal("engine-analytics")) heard.push_back(line["call"]);
    // Adding or removing an operation means changing this number. The comparison after it also
    // fixes the order and the spelling of the names.
    EXPECT_EQ(heard.size(), 63u);
    EXPECT_EQ(heard, raised);
}

TEST_F(AnalyticsHubTest, EveryStartedBackEndHearsAnEventAndTheLastComplaintIsTheResult) {
    Add<SdkAnalytics>();
    // An empty entry at index 1. It must be reported and passed over without keeping the later
    // back ends from starting.
    hub.initialiseSystems.emplace_back();
    Add<AttributionAnalytics>();  // It has no key.
    EngineAnalytics& engine = Add<EngineAnalytics>();
    // Raised before Initialise, so no back end hears it. It accounts for the first of the three
    // errors below.
    EXPECT_EQ(hub.AdSkip(true, none, none), NotInitialized);
    hub.Initialise();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("event 'AdSkip' but the state object"),
                                          "Unable to startup analytics system at _index 1, null reference",
                                          "Unable to startup analytics system 'AttributionAnalytics', startup failed"));

    // The SDK refuses an event without data, yet the engine's back end, later in the list, still
    // receives it. Its success does not overwrite the refusal.
    EXPECT_EQ(hub.CustomEvent(), InvalidData);
    EXPECT_THAT(TakeCalls("engine-analytics"), ElementsAre("CustomEvent()"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("The error result 'InvalidData' occurred while processing the Analytics Event "
                            "CustomEvents via SdkAnalytics"));

    engine.SetEnabled(false);
    EXPECT_FALSE(hub.Enabled());
    // Both back ends complain now. The engine's comes last, so AnalyticsDisabled replaces the
    // SDK's InvalidData, while each complaint is logged.
    EXPECT_EQ(hub.CustomEvent(), AnalyticsDisabled);
    EXPECT_THAT(TakeCalls("engine-analytics"), ElementsAre("CustomEvent()"));
    EXPECT_EQ(TakeErrors().size(), 2u);

    // The hub's own mask is applied before any back end is asked, so neither complaint arises.
    hub.activeEvents = Kinds::ProgressionEvents;
    EXPECT_EQ(hub.CustomEvent(), Ok);
}

TEST_F(AnalyticsHubTest, AKindThatABackEndAcceptsButLacksFailsLoudly) {
    AttributionAnalytics system;
    // The whole message is compared, so type names and spacing must match the thrown text letter
    // for letter. Only the closing data parameter is shared by all the cases.
    const auto fails = [](std::string signature) {
        return ThrowsMessage<std::logic_error>("AttributionAnalytics doesn't support " + signature +
                                               "IDictionary<string, object>)");
    };
    EXPECT_THAT([&] { system.LevelUp(2); }, fails("LevelUp(int, "));
    EXPECT_THAT([&] { system.AdOffer(true, AdvertisingNetwork::None, none); },
                fails("AdOffer(bool, AdvertisingNetwork, string, "));
    EXPECT_THAT([&] { system.CutsceneSkip("intro"); }, fails("CutsceneSkip("));
    EXPECT_THAT([&] { system.ItemAcquired({}, none, 1, none, 1, none, none, none); },
                fails("ItemAcquired(AcqusitionType, string, float, string, float, string, string, string, "));
    EXPECT_THAT([&] { system.SocialShareAccept(ShareType::None, SocialNetwork::None, none, none); },
                fails("SocialShareAccept(ShareType, _socialNetwork, string, string, "));

    // The mask is checked before support: the same call that threw above is now ignored with Ok.
    system.activeEvents = Kinds::CustomEvents;
    EXPECT_EQ(system.LevelUp(2), Ok);
}

TEST_F(AnalyticsHubTest, TheFirstComponentOwnsTheHubAndItsSessionFollowsTheFocus) {
    const std::string yaml =
        "Analytics: {manager: Settings/Analytics, autoInitState: OnFirstFrame, autoShutState: OnDestroyed}";
    SceneObject& first = Place(yaml);
    const Ref<Analytics> second = Place(yaml).Get<Analytics>();
    // Sent before the first frame, when the component is due to start the hub. Like "late" below,
    // it is answered with Ok but leaves no call in the SDK's journal.
    EXPECT_EQ(Analytics::Instance().Custom("early"), Ok);
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_THAT(TakeErrors(), ElementsAre("Additional Analytics component found within the scene"));

    // Losing the focus ends the SDK's session and regaining it starts another, without a second
    // Initialise.
    device.Send(FocusEvent{false});
    device.Send(FocusEvent{true});
    RunFrames(1);
    first.DestroyNow();
    EXPECT_EQ(Analytics::Instance().Custom("late"), Ok);
    EXPECT_THAT(TakeCalls("sdk-analytics"), ElementsAre("Initialise()", "EndSession()", "StartSession()"));
    EXPECT_THAT(TakeCalls("attribution"), ElementsAre("Connect()", "Connect()"));
    EXPECT_THAT(TakeCalls("social"), ElementsAre("Initialise()", "SetAdvertiserTracking(false)",
                                                 "SetAdvertiserIdCollection(false)", "ActivateApp()"));
}

TEST_F(AnalyticsHubTest, AJournalKeepsItsNewestLinesWholeAndSurvivesAFolderItCannotWrite) {
    Journal journal("test");
    // A thousand records of more than a thousand characters each come to over a million. The byte
    // 0xff can't occur in valid UTF-8, so the journal has to cope with text that is not well
    // formed.
    for (int i = 0; i < 1000; ++i) journal.Record("Call", {std::string(1000, 'x'), "\xff", i});
    const std::filesystem::path folder = device.info.dataFolder / "services";
    EXPECT_LE(std::filesystem::file_size(folder / "test.jsonl"), Journal::kLargestFile);
    EXPECT_THAT(TakeCalls("test").back(), EndsWith(", 999)"));

    // A folder now takes the file's name, so the journal can't open it for writing. This relies on
    // TakeCalls having removed the file, since creating a folder over one fails.
    std::filesystem::create_directory(folder / "test.jsonl");
    journal.Record("Call");
    journal.Record("Call");
    // Both records fail, but only one warning is given.
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
