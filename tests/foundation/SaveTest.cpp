/*
 * Launches the game on prepared preference values, then compares what the managers hold, and what
 * the store contains, with what a player should find. LaunchWith supplies the stored keys, and the
 * managers are read through statics, so a launch has to come before any look at them. Where two
 * sessions are needed, the first runs in InChildProcess, which leaves the parent with untouched
 * statics and nothing to learn from but the store. Good saves must come back unchanged, saves
 * without a version are converted, and bad values are replaced one by one with a warning that
 * TakeWarnings hands over.
 */
#include "events/ThemedEventManager.h"
#include "foundation/ManagersMaster.h"
#include "foundation/PlayTimeTracker.h"
#include "foundation/countdowns/CountdownManager.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/training/UpgradeManager.h"
#include "race/GameManager.h"
#include "support/SavedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using InventoryManager::GetActualCurrency, InventoryManager::GetCosmeticData, InventoryManager::GetEquippedItemId;

// The helpers are static and read the live save data, so they are of use only after a launch.
struct SaveTest : SavedGameTest {
    // The result is a reference into the save data itself, so a test can write through it as well
    // as read. A slot whose goal id is not in allGoals makes at() throw, which fails the test
    // instead of inventing a goal.
    static GoalInstance& GoalIn(int slot, GoalRotations rotation = GoalRotations::Default) {
        return GoalManager::saveData.allGoals.at(GoalManager::GetGoalInSlot(rotation, slot));
    }
    // Text that does not parse throws here, so a mistyped time cannot pass as some default date.
    static DateTime At(std::string_view iso) { return DateTime::ParseIso(iso).value(); }
};

// The child never calls Stop, so whatever the parent finds must have been written by the time the
// pause was handled.
TEST_F(SaveTest, EverythingSurvivesBeingKilledWhilePaused) {
    InChildProcess([&] {
        LaunchWith({{"PlayerCurrency_Coins", 1000}});
        for (int i = 0; i < 5; ++i) UpgradeManager::Purchase("Player");
        InventoryManager::AddCurrency(CurrencyTypes::EasterEggs, 7);
        InventoryManager::AddItem("costume_pot");
        InventoryManager::AddItem("costume_pirate");
        InventoryManager::EquipCosmetic(CosmeticType::Costume, "costume_pot");
        GoalIn(1).isUnlocked = true;
        // A fraction is used on purpose: the parent compares with 2.4f exactly, so the save must
        // carry enough digits to give the same float back.
        GoalManager::ProgressGoal(GoalIn(1).instanceId, 2.4f, false);
        ManagersMaster::CountdownManager()->CompleteCountdown("RareChest", false);
        // The event is merely sent here; the frame that follows lets the game take it in and act
        // on it.
        device.Send(PauseEvent{true});
        RunFrames(1);
    });

    // The clock moves on so that dates restored from the save differ from dates made up afresh by
    // the second launch.
    PassMinutes(5);
    LaunchWith();
    int spent = 0;
    // Sublevels 0 to 4 are priced by the game's own curve, so a change of prices in the settings
    // does not break the test.
    for (int i = 0; i < 5; ++i) spent += UpgradeManager::GetSublevelCost(i);
    EXPECT_EQ(GetActualCurrency(CurrencyTypes::Coins), 1000 - spent);
    EXPECT_EQ(GetActualCurrency(CurrencyTypes::EasterEggs), 7);
    // Five sublevels make one milestone.
    EXPECT_EQ(UpgradeManager::GetMilestoneLevel("Player"), 1);
    EXPECT_EQ(GetEquippedItemId(CosmeticType::Costume), "costume_pot");
    EXPECT_TRUE(GetCosmeticData("costume_pot")->isOwned);
    // One piece of this costume is counted but does not yet make it owned, unlike costume_pot,
    // which one piece completes. Both the count and the unfinished state must survive.
    EXPECT_EQ(GetCosmeticData("costume_pirate")->amountOwned, 1);
    EXPECT_FALSE(GetCosmeticData("costume_pirate")->isOwned);
    EXPECT_EQ(GoalIn(1).value, 2.4f);
    // Goals dealt anew beside the loaded ones would push this count above four.
    EXPECT_EQ(GoalManager::saveData.allGoals.size(), 4u);
    EXPECT_TRUE(ManagersMaster::CountdownManager()->IsTimeExpired("RareChest"));
    // This is the hour of the first launch. A start date set again by the second launch would read
    // five minutes later.
    EXPECT_EQ(ThemedEventManager::GetEventStartDate(ThemedEventTypes::Easter2020), At("2026-03-01T12:00:00Z"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// Text in the stored form must come back character for character after a load and a save, since
// existing saves are written that way.
TEST_F(SaveTest, TheJsonRecordsKeepTheirForm) {
    // Settings of its own give the test the goal ids a and b, so the record below does not depend
    // on the goals the game ships with.
    WriteResource("GoalSettings.yaml", R"(
        goals: [{goalId: a, type: PushBean, reqValue: 5}, {goalId: b, type: AirTime, reqValue: 5}]
        rotations: [{rotation: Default, enabledByDefault: true, concurrentGoals: 2, goals: [a, b]}])");
    // The record gathers forms that are easy to lose: a time with seven decimals, the year 1 as an
    // unset time, a whole number written as 5.0, and a null in the list of a rotation's goals.
    const std::string goals =
        R"({"claimedGoals":[{"id":"one","IsValid":true}],"allGoals":{)"
        R"("one":{"instanceId":{"id":"one","IsValid":true},"rotation":0,"goalId":"a","value":5.0,"complete":true,)"
        R"("openTime":"2021-07-09T12:00:00.1234567Z","finishOpenTime":"2021-07-09T12:05:00Z","claimedLevel":2,)"
        R"("slot":0,"unlockAtRace":0,"isUnlocked":true},)"
        R"("two":{"instanceId":{"id":"two","IsValid":true},"rotation":0,"goalId":"b","value":2.4,"complete":false,)"
        R"("openTime":"0001-01-01T00:00:00","finishOpenTime":"0001-01-01T00:00:00","claimedLevel":0,)"
        R"("slot":2,"unlockAtRace":4,"isUnlocked":false}},)"
        R"("goalRotations":{"Default":{"nextGoalIndex":2,"rotation":0,"goals":[null,{"id":"two","IsValid":true}]}}})";
    const std::string chest =
        R"({"CommonChest":{"startTime":"2021-07-09T12:00:00Z","endTime":"2021-07-09T16:00:00.5Z","complete":)";

    // The leading space is valid JSON but is not what the game writes. It makes the stored text
    // differ from the expected one, so the comparison below can only succeed if Save really wrote
    // the record again.
    LaunchWith({{"GoalSaveData", ' ' + goals}, {"CountdownSaveData", chest + "false}}"}});
    ManagersMaster::Save();
    EXPECT_EQ(Stored<std::string>("GoalSaveData"), goals);
    // The chest went in as incomplete with an end long past on the test's clock, so it comes out
    // complete. Only the beginning is compared, because further countdowns follow it in the
    // record.
    EXPECT_THAT(Stored<std::string>("CountdownSaveData"), StartsWith(chest + "true},"));
}

TEST_F(SaveTest, ASaveFromBeforeVersionsArrivesWhole) {
    // No CurrentUpdateVersion is among these keys, which marks the save as one to convert.
    // Equipped items are stored as indices rather than ids, and the two chest times come in
    // different notations, month first with AM or PM and day first on a 24-hour clock.
    const Prefs legacy = {{"Coins", 1234},
                          {"EquippedCosmeticBean", 3},
                          {"EquippedCosmeticDance", 1},
                          {"EquippedCosmeticCostume", 0},
                          {"OwnedCosmeticbean_crumbleton", 1},
                          {"OwnedCosmeticdance_noodleswing", 1},
                          {"OwnedCosmeticcostume_tux", 2},
                          {"RareChest", "3/1/2026 11:30:00 AM"},
                          {"CommonChest", "28.02.2026 23:55:00"},
                          {"Goal_CompleteTrack_0_Value", 3.0f},
                          {"Goal_CompleteTrack_0_Claimed", 2},
                          {"Goal_OvertakeBean_0_Value", 8.0f},
                          {"Goal_OvertakeBean_0_Complete", 1},
                          {"Goal_OvertakeBean_0_Claimed", 1},
                          {"Goal_OvertakeBean_0_OpenStartTime", "2/28/2026 12:10:00 PM"},
                          {"Goal_PushBean_0_Value", 2.0f}};
    // The conversion happens in the child and the checks in the parent, so they show that the
    // converted values were stored and not merely held in memory.
    InChildProcess([&] {
        Prefs save = legacy;
        // This key keeps its name in the current form, so it goes into the copy alone. In legacy
        // it would fail the check below that the old keys are gone.
        save["Player_Level"] = 12;
        LaunchWith(save);
        EXPECT_THAT(TakeWarnings(), IsEmpty());
        Stop();
    });

    LaunchWith();
    EXPECT_EQ(Stored<std::string>("CurrentUpdateVersion"), "3.9");
    // The old keys have to disappear, or stale values would lie beside the converted ones.
    for (const auto& [key, value] : legacy) EXPECT_FALSE(PreferenceStore::HasKey(key)) << key;
    EXPECT_EQ(GetActualCurrency(CurrencyTypes::Coins), 1234);
    EXPECT_EQ(UpgradeManager::GetTotalPurchasedSublevels("Player"), 12);
    EXPECT_EQ(GetEquippedItemId(CosmeticType::Bean), "bean_crumbleton");
    EXPECT_EQ(GetEquippedItemId(CosmeticType::Dance), "dance_noodleswing");
    // Index 0 stands for the plain costume, not for nothing being worn.
    EXPECT_EQ(GetEquippedItemId(CosmeticType::Costume), "costume_plain_grindle");
    EXPECT_TRUE(GetCosmeticData("bean_crumbleton")->isOwned);
    EXPECT_EQ(GetCosmeticData("costume_tux")->amountOwned, 2);
    EXPECT_EQ(ManagersMaster::CountdownManager()->GetStartTime("RareChest"), At("2026-03-01T11:30:00Z"));
    EXPECT_EQ(ManagersMaster::CountdownManager()->GetStartTime("CommonChest"), At("2026-02-28T23:55:00Z"));

    // The track goal was claimed up to level 2 and is finished with, so it takes no slot. The
    // overtaking goal, claimed only up to its coins, moves to slot 0 and the pushing goal to slot
    // 1.
    EXPECT_EQ(GoalIn(0).goalId, "pass_0");
    EXPECT_EQ(GoalIn(0).claimedLevel, ClaimedLevel::Coins);
    EXPECT_EQ(GoalIn(0).openTime, At("2026-02-28T12:10:00Z"));
    EXPECT_EQ(GoalIn(1).goalId, "shove_0");
    EXPECT_EQ(GoalIn(1).value, 2);
    EXPECT_EQ(GoalIn(0, GoalRotations::Easter2020).goalId, "easter_0");

    // Slot 2 is given one goal after another until the rotation has none left, so that by the end
    // allGoals holds whatever the rotation could offer.
    while (GoalManager::GetNextGoal(GoalRotations::Default))
        GoalManager::StartNextGoalInSlot(GoalRotations::Default, 2);
    std::vector<std::string> offered;
    // The Easter goals share this map and have to be left out.
    for (const auto& [id, goal] : GoalManager::saveData.allGoals)
        if (goal.rotation == GoalRotations::Default) offered.push_back(goal.goalId);
    // The match is one to one, so it fails if a goal that came from the old save is offered a
    // second time and also if one is skipped.
    EXPECT_THAT(offered, UnorderedElementsAreArray(GoalManager::GetGoalRotationData(GoalRotations::Default)->goals));
}

// Any of these stored versions is enough to rule out conversion, even with old keys present.
TEST_F(SaveTest, ASaveOfALaterVersionIsNotConverted) {
    for (const char* version : {"1.7", "2.0"})
        InChildProcess([&] {
            // The old Coins key is bait: a conversion would turn it into a balance of 50, while
            // the expected balance is 0.
            LaunchWith({{"CurrentUpdateVersion", version}, {"Player_Level", 1}, {"Coins", 50}});
            ManagersMaster::Save();
            EXPECT_EQ(GetActualCurrency(CurrencyTypes::Coins), 0);
            EXPECT_EQ(Stored<std::string>("CurrentUpdateVersion"), "3.9");
        });
}

TEST_F(SaveTest, EachBadValueIsReplacedAloneWithAWarning) {
    // Each entry is wrong in its own way: below its range, of the wrong type, an unknown id, a
    // bean's id in the place of a dance, an index past the end, a thirteenth month, a number too
    // large for 64 bits, JSON that breaks off, and JSON that is a list where an object belongs.
    const Prefs bad = {{"RaceNumber", -3},
                       {"Player_Level", -1},
                       {"Difficulty", -2.0f},
                       {"PlayerCurrency_Clovers", "many"},
                       {"PlayerCurrency_EasterEggs", -5},
                       {"CosmeticAmountcostume_tux", -2},
                       {"CosmeticEquippedBean", "bean_nobody"},
                       {"CosmeticEquippedDance", "bean_wopsy"},
                       {"EquippedCosmeticCostume", 999},
                       {"GoalSlotsUnlocked", 0},
                       {"StoredGlobalPlayTime", "nan"},
                       {"Easter2020_StartDate", "1:13:2026:0:0"},
                       {"Easter2020_EndTime", "99999999999999999999"},
                       {"Easter2020_ExtensionCount", -1},
                       {"GoalSaveData", "{\"allGoals\":"},
                       {"CountdownSaveData", "[1]"}};
    Prefs save = bad;
    // Sound values go into the copy only, so the loop over bad does not expect warnings about
    // them. The 77 coins show that a bad neighbour does not cost a good value.
    save.insert({{"CurrentUpdateVersion", "3.9"}, {"PlayerCurrency_Coins", 77}, {"Easter2020Event_Seen", 1}});
    LaunchWith(save);

    EXPECT_EQ(GetActualCurrency(CurrencyTypes::Coins), 77);
    EXPECT_EQ(GetActualCurrency(CurrencyTypes::EasterEggs), 0);
    EXPECT_EQ(GameManager::raceNumber, 0);
    EXPECT_EQ(UpgradeManager::GetTotalPurchasedSublevels("Player"), 0);
    EXPECT_EQ(GetEquippedItemId(CosmeticType::Bean), "bean_grindle");
    EXPECT_EQ(GetEquippedItemId(CosmeticType::Dance), "dance_happybop");
    // Zero unlocked slots falls back to one, which leaves exactly one goal to work on.
    EXPECT_EQ(GoalManager::GetIncompleteActiveGoals().size(), 1u);
    EXPECT_LT(PlayTimeTracker::GlobalPlayTime().TotalSeconds(), 1);
    // With start, end and extension count all replaced, the event begins now and runs its full 14
    // days, with an extension still to be had.
    EXPECT_NEAR(ThemedEventManager::GetRemainingEventTime(ThemedEventTypes::Easter2020)->TotalDays(), 14, 0.01);
    EXPECT_TRUE(ThemedEventManager::TryGetNextEventExtensionDetails(ThemedEventTypes::Easter2020));

    const std::vector<std::string> warnings = TakeWarnings();
    // The quotes around the key keep a warning about a longer key that contains this one from
    // counting.
    for (const auto& [key, value] : bad) EXPECT_THAT(warnings, Contains(HasSubstr('"' + key + '"')));
    ManagersMaster::Save();
    // Save writes a fresh record under the usual key, so the text that could not be read is kept
    // under a key of its own.
    EXPECT_EQ(Stored<std::string>("GoalSaveData_Unreadable"), "{\"allGoals\":");
    EXPECT_EQ(Stored<std::string>("CountdownSaveData_Unreadable"), "[1]");
}

TEST_F(SaveTest, ADamagedRecordKeepsItsSoundParts) {
    // Both texts are valid JSON, so the damage lies in single fields and entries, and only those
    // may be dropped. The rotation lists an unknown goal at index 0, a good one at index 1 and the
    // same good one again at index 2.
    LaunchWith({{"CountdownSaveData", R"({"CommonChest": {"startTime": "soon", "endTime": 4}, "Odd": 3,
                    "RareChest": {"startTime": "2026-03-01T10:00:00Z", "endTime": "2026-03-01T14:00:00Z"}})"},
                {"GoalSaveData", R"({"claimedGoals": [7, null],
                    "allGoals": {"kept": {"rotation": 0, "goalId": "pass_0", "value": 3, "claimedLevel": 9, "openTime": []},
                                 "gone": {"rotation": 0, "goalId": "juggle_0"}, "junk": 4},
                    "goalRotations": {"Default": {"nextGoalIndex": -4, "goals": [{"id": "gone"}, {"id": "kept"}, {"id": "kept"}]},
                                      "Midsummer": {"nextGoalIndex": 1, "goals": []}}})"}});

    EXPECT_EQ(ManagersMaster::CountdownManager()->GetCompleteTime("RareChest"), At("2026-03-01T14:00:00Z"));
    // A chest whose times cannot be read must not count as ready to open.
    EXPECT_FALSE(ManagersMaster::CountdownManager()->IsTimeExpired("CommonChest"));
    EXPECT_EQ(GoalIn(1).value, 3);
    // A claimed level of 9 is out of range and falls back to None, while the goal itself and its
    // value of 3 stay.
    EXPECT_EQ(GoalIn(1).claimedLevel, ClaimedLevel::None);
    // The entry at index 0 was dropped and the one at index 2 was a repeat, so both slots are
    // dealt new goals. Slot 1 keeps its own, and pass_0 is not dealt again.
    EXPECT_EQ(GoalIn(0).goalId, "tracks_0");
    EXPECT_EQ(GoalIn(2).goalId, "coins_0");
    EXPECT_THAT(TakeWarnings(), IsSupersetOf({HasSubstr("juggle_0"), HasSubstr("Midsummer"), HasSubstr("startTime")}));
}

// After a failed start the managers hold no loaded data, and a Save at that point must not put
// their empty state over the player's record.
TEST_F(SaveTest, AStartUpThatFailsLeavesTheSaveAlone) {
    WriteResource("GoalSettings.yaml", "nonsense: 1");
    LaunchWith({{"GoalSaveData", "precious"}});
    ManagersMaster::Save();
    EXPECT_EQ(Stored<std::string>("GoalSaveData"), "precious");
    Stop();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("nonsense")));
}

}  // namespace
