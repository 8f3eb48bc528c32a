/*
 * Checks the tools that bring the text table in: fetching a sheet over the network, reading it as
 * records, and splitting and decoding its cells. Fetch points the service settings at a local
 * server and runs frames until the stream reports its end, so a test can answer the request
 * between frames.
 */
#include "engine/resources/Resources.h"
#include "support/Launch.h"
#include "support/LoopbackServer.h"
#include "support/UntrustedServer.h"
#include "ui/localisation/GoogleSpreadsheetStream.h"
#include "ui/localisation/Loc_StringsStats.h"

#include <gmock/gmock.h>

namespace {

using Stream = GoogleSpreadsheetStream;
using testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

struct ImportToolsTest : EngineTest {
    /// Runs a fetch to its end, calling `meanwhile` in every frame.
    const Stream& Fetch(const std::string& address, const std::function<void()>& meanwhile) {
        // Must be written before the fetch begins, as each test's server has its own address.
        WriteResource("Settings/Services.yaml", "spreadsheetAddress: " + address);
        bool ended = false;
        fetched = Stream::FetchSpreadsheet(
            "a/b", Place("Framerate: {}").Components()[0], [&](Stream&, auto) { ended = true; }, "7&8");
        // The comma runs the callback first and then reads the flag. LoopbackServer answers only
        // when served, so without this the request would wait in vain.
        EXPECT_TRUE(RunUntil([&] { return meanwhile(), ended; }, 100));
        return *fetched;
    }

    std::shared_ptr<Stream> fetched;
};

TEST_F(ImportToolsTest, ASheetIsFetchedByItsEscapedIds) {
    LoopbackServer server;
    server.body = "ID\tENGLISH";
    const Stream& stream = Fetch(server.Url(), [&] { server.Serve(); });
    EXPECT_EQ(stream.Status, Stream::FetchResult::Success);
    EXPECT_EQ(stream.DocumentContents, server.body);
    // Unescaped, the slash in "a/b" would add a path segment and the ampersand in "7&8" would
    // begin another parameter.
    EXPECT_THAT(server.requests, ElementsAre(StartsWith("POST /spreadsheets/d/a%2Fb/export?format=tsv&gid=7%268 ")));
    EXPECT_THROW(Stream::FetchSpreadsheet("a", nullptr, {}), std::invalid_argument);
}

TEST_F(ImportToolsTest, AnUntrustedCertificateFailsTheFetch) {
    const UntrustedServer server("sheet", "");
    // This server runs in its own process, so there is nothing to serve here and each frame just
    // waits a millisecond.
    EXPECT_EQ(Fetch(server.Url(), [] { usleep(1000); }).Status, Stream::FetchResult::Failed);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::AllOf(StartsWith("Failed to communicate"), HasSubstr("certificate"))));
}

TEST_F(ImportToolsTest, TheGamesOwnTableReadsAsRecordsAndABrokenOneChangesNothing) {
    const std::string table = Resources::ReadText("CSVs/Loc_Strings.csv").value();
    Loc_StringsStats::ReadFromString(table + " \r\n");
    EXPECT_THROW(Loc_StringsStats::ReadFromString("ID\nShort\tof languages"), std::runtime_error);
    EXPECT_THROW(Loc_StringsStats::ReadFromString(table + "Play" + std::string(13, '\t')), std::runtime_error);
    // Both failed reads must leave the records of the first, good read in place, which these two
    // checks confirm.
    EXPECT_EQ(Loc_StringsStats::statsById.at("Haptics").aRABIC, "الاهتزاز");
    EXPECT_EQ(Loc_StringsStats::stats.size(), NBUtils::CSV::PopulateFromCSV("CSVs/Loc_Strings.csv", true)->size());
}

TEST_F(ImportToolsTest, CellsAreSplitAndDecoded) {
    WriteResource("Rows.csv", "header\r\na,,b\r\n\r\nc");
    WriteResource("Empty.csv", "header\n");
    // The first row is dropped as the header and the blank line is skipped, but the blank cell
    // between two commas is kept. The flag chooses tabs, as in the game's table, over commas.
    EXPECT_EQ(NBUtils::CSV::PopulateFromCSV("Rows.csv", false), (NBUtils::CSV::Rows{{"a", "", "b"}, {"c"}}));
    EXPECT_FALSE(NBUtils::CSV::PopulateFromCSV("Empty.csv", false));
    EXPECT_THAT(TakeErrors(), ElementsAre("There was no data in this CSV: Empty.csv"));

    // The quotes around the cell go and the escaped ones stay, while the c tag becomes a comma and
    // the br tag a line break.
    EXPECT_EQ(Stream::DecodeSpecialCharsFromCSV(R"(""Hi<c> \"you\"<br>!")"), "Hi, \"you\"\n!");
    EXPECT_EQ(Stream::DecodeSpecialCharsFromCSV("\"\""), "");
}

}  // namespace
