/*
 * Checks when the rating prompt appears and how the store id behind it is looked up. The first
 * test claims prizes in the game and follows the prompt across two launches. The others place a
 * RateMe that asks a local server for the id, once with faulty replies and once over a connection
 * whose certificate is not trusted.
 */
#include "analytics/device/RateMe.h"

#include "foundation/prefs/PrefsValueHandler.h"
#include "player/Screens.h"
#include "progression/rewards/UI_Rewards.h"
#include "race/GameManager.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/UntrustedServer.h"
#include "ui/panels/PanelManager.h"

#include <gmock/gmock.h>

namespace {

using enum RateMe::InitStates;
using testing::ElementsAre, testing::StartsWith;

// The id is too large for 32 bits, and the lookup test expects every digit of it.
constexpr char kFound[] = R"({"resultCount": 1, "results": [{"trackId": 6450000001}]})";

struct RateMeTest : GameTest {
    /// Starts a prompt of its own, as on iOS.
    RateMe& LookUpAt(const std::string& server, const std::string& applicationId) {
        // The doubled braces are literal ones for fmt. The settings are written before the game
        // starts.
        WriteResource("Settings/Services.yaml",
                      fmt::format("{{applicationId: '{}', storeLookupAddress: '{}/lookup'}}", applicationId, server));
        StartAtHome();
        device.info.platform = DeviceInfo::Platform::IOS;
        RateMe& rateMe = Place("RateMe: {urlType: AppleSearchAPI}").Get<RateMe>();
        rateMe.InitRateMe();
        return rateMe;
    }

    void ClaimAPrize() {
        UI_Rewards::ShowReward({}, [] {});
        ASSERT_TRUE(RunUntil([] { return CanTap("Open") || CanTap("Collect"); }));
        // A prize may come in a chest that has to be opened first, or be ready to collect at once.
        if (CanTap("Open")) Play("tap Open");
        Play("tap Collect\nwait 1");
    }
};

TEST_F(RateMeTest, ThePromptFollowsTheFourthWinsPrizeOnceEver) {
    // The first launch runs in a child process, so the second shares none of its memory. Whatever
    // keeps the prompt away there must have been saved to disk.
    InChildProcess([&] {
        StartAtHome({{"RaceNumber", 3}});
        ClaimAPrize();
        EXPECT_FALSE(IsOpen(PanelID::Popups));
        GameManager::raceNumber = 4;
        ClaimAPrize();
        EXPECT_TRUE(IsShown("Enjoying Tumblewick Scurry?") && CanTap("Later"));
        ExpectLegibleInEveryLanguage();
        Play("tap Confirm\nhome");
        EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.nolbrook.tumblewickscurry"));
        Stop();
    });
    StartAtHome();
    GameManager::raceNumber = 4;
    ClaimAPrize();
    EXPECT_FALSE(IsOpen(PanelID::Popups));
}

TEST_F(RateMeTest, TheLookupIsRepeatedEveryHalfMinuteUntilAReplyHasAnId) {
    LoopbackServer server;
    RateMe& rateMe = LookUpAt(server.Url(), "a b&c");
    // Each of the first four fails in its own way: a bad status with a good body, no JSON, no
    // results, and an id that is not a number. Only the last may end the search.
    const std::pair<int, const char*> replies[] = {{500, kFound},
                                                   {200, "<html>"},
                                                   {200, R"({"resultCount": 0, "results": []})"},
                                                   {200, R"({"results": [{"trackId": "x"}]})"},
                                                   {200, kFound}};
    for (const auto& reply : replies) {
        EXPECT_FALSE(rateMe.ShowRateMe());
        std::tie(server.status, server.body) = reply;
        server.requests.clear();
        ASSERT_TRUE(RunUntil([&] { return server.Serve(), !server.requests.empty(); }, 5));
        EXPECT_THAT(server.requests[0], StartsWith("GET /lookup?bundleId=a%20b%26c "));
        // At 29 seconds there must still be only one request. The next one, due at 30, falls
        // within the five seconds that the loop's wait allows.
        RunSeconds(29);
        server.Serve();
        EXPECT_EQ(server.requests.size(), 1u);
    }
    EXPECT_EQ(rateMe.initState, Ready);
    EXPECT_EQ(rateMe.appID, "6450000001");
    EXPECT_EQ(PrefsValueHandler::GetString("Rate_AppID"), "6450000001");
}

TEST_F(RateMeTest, AStoreWithAnUntrustedCertificateIsNotBelieved) {
    const UntrustedServer server("lookup?bundleId=game", kFound);
    const RateMe& rateMe = LookUpAt(server.Url(), "game");
    // Sleeps two milliseconds before each check, which gives the connection real time to be made
    // and refused.
    EXPECT_FALSE(RunUntil([&] { return usleep(2000), rateMe.initState == Ready; }, 4));
}

}  // namespace
