/*
 * Plays whole races, deaths and goal claims and checks what the analytics services were told about
 * them. The expected calls are built up from the player's own counters while the race runs, then
 * compared with the journals in order. The last test looks the other way: it makes sure that a
 * session sends no web request and that no service key ends up in the log or the data folder.
 */
#include "analytics/adverts/AdManager.h"
#include "analytics/hub/Analytics.h"
#include "analytics/systems/AttributionAnalytics.h"
#include "core/Files.h"
#include "foundation/ManagersMaster.h"
#include "platform/WebRequest.h"
#include "player/Career.h"
#include "player/Driver.h"
#include "progression/goals/GoalManager.h"
#include "race/racers/Player.h"
#include "race/stages/CoinPickup.h"
#include "support/Game.h"
#include "support/Journals.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using Nolbrook::GeneralAnalytics::Analytics;
using testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr, testing::IsEmpty, testing::StartsWith;

struct TelemetryTest : GameTest {
    static Player& Me() { return *ManagersMaster::Player; }

    // Puts the player beside the track and waits for the death and then the return. Without the
    // second wait, another call could find the player still dead and count no new fall.
    void FallOff() {
        Me().SetToPosition({30, 0, 0}, true);
        ASSERT_TRUE(RunUntil([] { return Me().state == Character::State::Dead; }));
        ASSERT_TRUE(RunUntil([] { return Me().state == Character::State::Alive; }));
    }
};

TEST_F(TelemetryTest, AWonRaceLeavesTheSameStoryWithEachService) {
    StartAtHome();
    for (const char* service : {"sdk-analytics", "engine-analytics", "attribution", "social"}) TakeJournal(service);

    // The SDK's list holds matchers because some of its values, such as times, are known only by
    // their beginning. The other services are compared as exact text.
    std::vector<testing::Matcher<std::string>> sdk;
    std::vector<std::string> engine, attribution, social;
    // Notes one custom event as each service words it. The extras appear only with the SDK, each
    // as a design event of its own.
    const auto custom = [&](const std::string& name, int value, std::vector<std::string> extras) {
        sdk.push_back(fmt::format("DesignEvent({}, {})", name, value));
        for (const std::string& extra : extras) sdk.push_back(StartsWith("DesignEvent(custom:" + extra));
        engine.push_back("Custom(" + name + ")");
        attribution.push_back("SendEvent(" + name + ")");
        social.push_back("LogAppEvent(" + name + ", null)");
    };

    int deaths = 0;
    bool wasDead = false;
    for (int track = 0; track < 4; ++track) {
        GoToNextRound(playtest);
        sdk.push_back(fmt::format("ProgressionEvent(Start, {}, 0)", track));
        engine.push_back(fmt::format("LevelStart({})", track));

        const Subscription watch = playtest.afterFrame.Subscribe([&] {
            // exchange stores the new state and returns the old one, so this holds only in the
            // frame in which the player turns from alive to dead. A death that lasts many frames
            // is counted once, and it lands between the track's start and its completion.
            if (!std::exchange(wasDead, Me().state == Character::State::Dead) && wasDead)
                custom("death", track,
                       {fmt::format("total_deaths, {})", ++deaths), "deaths_this_track", "time_in_track"});
        });
        Drive(playtest);

        sdk.push_back(fmt::format("ProgressionEvent(Complete, {}, 0)", track));
        sdk.push_back(fmt::format("DesignEvent(level_end:placement, {})", Me().placement));
        sdk.push_back(StartsWith("DesignEvent(level_end:time_in_track, 0."));
        engine.push_back(fmt::format("LevelComplete({})", track));
        custom("coins_collected", Me().coinsCollectedThisRound,
               {fmt::format("bot_collected_coins, {})", Me().botCoinsCollectedThisRound),
                fmt::format("alive_coin_pickups, {})", CoinPickup::alivePickups)});
        custom("times_pushed_bots", Me().timesPushedBot,
               {fmt::format("times_pushed_by_bot, {})", Me().timesBotPushed)});
        // One event for each reason, in the map's own order, with the reason's number as the value
        // and the count as an extra.
        for (const auto& [reason, count] : Me().ragdollReasons)
            custom("ragdoll_reason", static_cast<int>(reason), {fmt::format("total_times, {})", count)});
    }

    EXPECT_THAT(TakeCalls("sdk-analytics"), ElementsAreArray(sdk));
    EXPECT_EQ(TakeCalls("engine-analytics"), engine);
    EXPECT_EQ(TakeCalls("attribution"), attribution);
    EXPECT_EQ(TakeCalls("social"), social);
}

TEST_F(TelemetryTest, DeathsAndEliminationsAreCountedByTrackAndOverAllTime) {
    // The saved totals are carried on: 7 deaths become 8, 9 and 10, and 2 failures become 3.
    StartAtHome({{"RaceNumber", 1}, {"TotalDeaths", 7}, {"RaceFailures1_0", 2}});
    GoToNextRound(playtest);
    FallOff();
    FallOff();
    Play("until state EOREliminated");
    // After the elimination the same track is raced again. The next fall counts as its first
    // death, while the overall total runs on.
    GoToNextRound(playtest);
    FallOff();

    std::vector<std::string> counts;
    for (auto& line : TakeJournal("engine-analytics")) {
        // Keeps only the lines that carry a time and removes it, because it varies. The rest is
        // compared as text, so the order of the keys matters too.
        if (line["data"].contains("time_in_track") && line["data"].erase("time_in_track"))
            counts.push_back(line["arguments"].dump() + line["data"].dump());
    }
    EXPECT_THAT(counts, ElementsAre(R"(["death"]{"value":4,"total_deaths":8,"deaths_this_track":1})",
                                    R"(["death"]{"value":4,"total_deaths":9,"deaths_this_track":2})",
                                    R"([4]{"total_track_failures":3})",
                                    R"(["death"]{"value":4,"total_deaths":10,"deaths_this_track":1})"));
}

TEST_F(TelemetryTest, OnlyTheFirstClaimOfAnEventsGoalReportsProgress) {
    StartAtHome({{"RaceNumber", 20}});
    TakeJournal("social");
    for (const GoalRotations rotation : {GoalRotations::Default, GoalRotations::Easter2020}) {
        const InstanceId goal = GoalManager::GetGoalInSlot(rotation, 0);
        GoalManager::GetGoalInstance(goal)->isUnlocked = true;
        GoalManager::CompleteGoal(goal);
        ASSERT_TRUE(GoalManager::ClaimGoal(goal, false));
        // A day passes before the second claim, which must add no report of its own.
        PassMinutes(24 * 60);
        GoalManager::ClaimGoal(goal, false);
    }

    const auto events = TakeJournal("social");
    // Of all the claims only the first one for Easter2020 is reported; the default rotation
    // reports none.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["arguments"][0], "event_progress:Easter2020");
    EXPECT_EQ(events[0]["data"]["claim_level"], "Coins");
    EXPECT_THAT(events[0]["data"]["value"].get<float>(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

TEST_F(TelemetryTest, PlayingMakesNoRequestAndLeavesNoKeyAnywhere) {
    LoopbackServer proxy;
    // Set before the game starts, so that requests made during start-up would reach the proxy as
    // well.
    for (const char* variable : {"http_proxy", "https_proxy"}) setenv(variable, proxy.Url().c_str(), 1);
    std::string written;
    Log::Listen([&](Log::Level, std::string_view message) { written += message; });

    StartAtHome({{"RaceNumber", 3}});
    Play("tap Play\nuntil state EOREliminated\ntap Revive\nwait 5\ntap Close\npause\nresume\nhome");
    proxy.Serve();
    EXPECT_THAT(proxy.requests, IsEmpty());

    // A request made on purpose has to show up at the proxy. Without this, the empty list above
    // could simply mean that the proxy was never used.
    WebRequest control = WebRequest::Get("https://store.example");
    EXPECT_TRUE(RunUntil([&] { return control.Poll(), proxy.Serve(), !proxy.requests.empty(); }));

    const AdManager& adverts = *ManagersMaster::ADManager();
    // Copied while the game still runs, since the managers that hold them can't be relied on after
    // Stop. The attribution back end must be third in the list, or the cast throws.
    const std::string keys[] = {
        adverts.AdAppKeyAndroid, adverts.AdAppKeyIOS,
        dynamic_cast<AttributionAnalytics&>(*Analytics::Instance().initialiseSystems.at(2)).AttributionApiKey};
    Stop();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(device.info.dataFolder))
        if (entry.is_regular_file()) written += ReadWholeFile(entry).value();
    // Shows that the files were really read; otherwise the search for keys would pass on empty
    // text.
    EXPECT_THAT(written, HasSubstr("session_length"));
    for (const std::string& key : keys) EXPECT_EQ(written.find(key), written.npos);
}

}  // namespace
