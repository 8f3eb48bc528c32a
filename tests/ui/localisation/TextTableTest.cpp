/*
 * Checks the game's real text table against the LocIDs enum and against the texts the game fills
 * in. The first test reads the raw lines, so that it can compare names, widths and placeholders
 * cell by cell, and the second asks the manager for the texts.
 */
#include "core/Strings.h"
#include "support/Launch.h"
#include "ui/localisation/LocManager.h"

#include <set>

namespace {

using TextTableTest = EngineTest;

// Collects which of [0] to [9] occur. A set ignores order and repeats, as a translation may move
// or repeat a placeholder: "[1] [0] [0]" gives 0 and 1.
std::set<int> Placeholders(std::string_view text) {
    std::set<int> found;
    for (int i = 0; i < 10; ++i)
        if (text.find(fmt::format("[{}]", i)) != text.npos) found.insert(i);
    return found;
}

TEST_F(TextTableTest, EveryRowIsNamedAfterItsIdAndFilledInEveryLanguage) {
    const std::string table = Resources::ReadText("CSVs/Loc_Strings.csv").value();
    const std::vector<std::string_view> lines = Split(Trim(table), '\n');
    ASSERT_GE(lines.size(), 466u);
    // Ids equal their row number counted from 1, so the last id must equal the number of lines,
    // header included.
    ASSERT_EQ(std::ssize(lines), EnumMembers<LocIDs>().back().value) << "Is kEnumLimit<LocIDs> high enough?";

    for (int row = 2; row <= std::ssize(lines); ++row) {
        const std::vector<std::string_view> cells = Split(lines[row - 1], '\t');
        SCOPED_TRACE(cells[0]);
        EXPECT_EQ(cells[0], EnumName(static_cast<LocIDs>(row)));
        // Stops the test at a row of the wrong width, since the English cell is read below as the
        // model for the others.
        ASSERT_EQ(cells.size(), kLanguageCount + 1u);
        for (std::string_view text : std::span(cells).subspan(1)) {
            EXPECT_FALSE(Trim(text).empty());
            EXPECT_EQ(Placeholders(text), Placeholders(cells[1])) << text;
        }
    }
}

TEST_F(TextTableTest, TextsHoldThePlaceholdersThatTheGameFills) {
    using enum LocIDs;
    const LocManager& manager = Place("LocManager: {}").Get<LocManager>();
    // These texts are given a single value. A further placeholder would be shown to the player as
    // it stands, and a missing one would lose the value.
    for (LocIDs id : {Track, RaceNum, x_Coins, BeanUnlockText, Reward_Description, RateUs_Enjoying,
                      EventSummary_Instructions, EventNotification_FinalDayReminder, Training_LockedInstruction,
                      Goal_LockedDescription, Goal_LockedInstruction})
        EXPECT_EQ(Placeholders(manager.Get(id)), std::set{0}) << EnumName(id);
    for (LocIDs id : {EventNotification_DaysReminder, EventNotification_HoursReminder})
        EXPECT_EQ(Placeholders(manager.Get(id)), (std::set{0, 1})) << EnumName(id);
}

}  // namespace
