/*
 * Checks how the text table is loaded, how rows are looked up and filled in, and how the language
 * is chosen and remembered. Most tests write a small table with Row and then start the manager,
 * which must come second because the table is read as it starts. Rows are numbered from 1 with the
 * header first, so the first text is row 2, Confirm_Yes.
 */
#include "ui/localisation/LocManager.h"

#include "platform/PreferenceStore.h"
#include "support/Launch.h"
#include "ui/localisation/LocNotifier.h"

namespace {

/// A line of the table, whose languages after French all say "-".
std::string Row(std::string_view english, std::string_view french = "-", int languages = kLanguageCount) {
    // The count of languages includes English and French, so the loop begins at 2. A count of 12
    // gives 13 cells, one of them the name.
    std::string row = fmt::format("Name\t{}\t{}", english, french);
    for (int i = 2; i < languages; ++i) row += "\t-";
    return row;
}

class LocManagerTest : public LaunchTest {
public:
    LocManager& StartManager() {
        StartEngine();
        LocManager& manager = Place("{LocManager: {}, LocNotifier: {}}").Get<LocManager>();
        RunFrames(1);
        return manager;
    }
};

TEST_F(LocManagerTest, BlankLinesDoNotShiftRowsAndCellsMayBreakLines) {
    // Neither the empty line nor the one of spaces and a tab takes a number, so "No" is row 3. The
    // backslash and n inside a cell become a real line break, and a note after the last language
    // is allowed.
    WriteResource("CSVs/Loc_Strings.csv",
                  Row("Header") + "\r\n\r\n \t \n" + Row("Yes\\nplease", "Oui") + "\r\n" + Row("No") + "\tA note\n");
    const LocManager& manager = StartManager();

    EXPECT_EQ(manager.Get(LocIDs::Confirm_Yes), "Yes\nplease");
    EXPECT_EQ(manager.Get("Confirm_Yes", LocLanguages::French), "Oui");
    EXPECT_EQ(manager.Get(LocIDs::Confirm_Yes, LocLanguages::Arabic), "-");
    EXPECT_EQ(manager.Get(3), "No");

    // Numbers on either side of the table fail and also clear the text passed in, so a caller
    // cannot go on showing a stale one.
    for (int row : {-1, 0, 4}) {
        std::string text = "stale";
        EXPECT_FALSE(manager.Get(row, text));
        EXPECT_EQ(text, "");
    }
    EXPECT_THROW(manager.Get("confirm_yes"), std::invalid_argument);
}

TEST_F(LocManagerTest, AShortRowIsReportedWithItsLine) {
    const std::string shortRow = Row("Yes", "Oui", 12);
    WriteResource("CSVs/Loc_Strings.csv", Row("Header") + "\n\n" + shortRow);
    StartManager();
    EXPECT_EQ(TakeErrors(),
              std::vector{"Error parsing 'Loc_Strings.csv' line 2: Incorrect number of columns (has 12, expected 13\n" +
                          shortRow});
}

TEST_F(LocManagerTest, FillsPlaceholdersWithTextsOrOtherRows) {
    WriteResource("CSVs/Loc_Strings.csv", Row("Header") + "\n" + Row("[0] [1], [0] [2]") + "\n" + Row("No", "Non"));
    const LocManager& manager = StartManager();
    // A placeholder may occur twice and is filled both times, while one without a value, here [2],
    // stays as written.
    EXPECT_EQ(manager.GetWithSubstrings(LocIDs::Confirm_Yes, {"5", "gold"}), "5 gold, 5 [2]");
    EXPECT_EQ(manager.GetWithSubstrings(LocIDs::Confirm_Yes, {LocIDs::Confirm_No}), "No [1], No [2]");
}

TEST_F(LocManagerTest, MapsTheDevicesLocale) {
    using enum LocLanguages;
    // The script outranks the region, so zh_Hant_CN is Traditional, and zh alone is not enough to
    // choose. A code must match as a whole, since kok begins like ko, which is Korean.
    const std::pair<const char*, LocLanguages> cases[] = {{"pt_PT", Brazilian_Portuguese},
                                                          {"fr", French},
                                                          {"hu_HU", English},
                                                          {"zh_CN", Chinese_Simplified},
                                                          {"zh", English},
                                                          {"zh_TW", Chinese_Traditional},
                                                          {"kok_IN", English},
                                                          {"", English},
                                                          {"zh_Hant_CN", Chinese_Traditional}};
    for (const auto& [locale, language] : cases) {
        device.info.locale = locale;
        EXPECT_EQ(LocManager::GetInstalledLanguage(), language) << locale;
    }
}

TEST_F(LocManagerTest, TheLanguageButtonsWrapAndTheirChoiceOutlivesAKill) {
    InChildProcess([&] {
        LocManager& manager = StartManager();
        LocNotifier& buttons = manager.Owner().Get<LocNotifier>();
        // Going back from English wraps round to Arabic, the last language. Two steps forward then
        // lead through English to French.
        buttons.ChangeToPreviousLanguage();
        EXPECT_EQ(manager.currentLanguage, LocLanguages::Arabic);
        buttons.ChangeToNextLanguage();
        buttons.ChangeToNextLanguage();
    });
    // The stored French must win over the German of the device, even though the first process
    // ended without an orderly stop.
    device.info.locale = "de_DE";
    EXPECT_EQ(StartManager().Get(LocIDs::Play), "Jouer");
}

TEST_F(LocManagerTest, AnUnknownStoredLanguageFallsBackToTheDevices) {
    device.info.locale = "de_DE";
    StartEngine();
    // 13 lies just past the last language. It is stored after the engine starts but before the
    // manager is placed, because the manager reads it when it starts.
    PreferenceStore::Set("CurrentLanguage", 13);
    const LocManager& manager = Place("LocManager: {}").Get<LocManager>();
    RunFrames(1);
    EXPECT_EQ(manager.currentLanguage, LocLanguages::German);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(LocManagerTest, ASecondManagerIsRefused) {
    const LocManager& first = StartManager();
    Place("LocManager: {}");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Singleton instance already created"});
    // The newcomer only logs an error, and the first manager must remain the shared instance.
    EXPECT_EQ(&*LocManager::instance, &first);
}

}  // namespace
