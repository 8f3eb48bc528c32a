/*
 * Tests the cache that sits between the game and the stored preferences. Sets and deletions stay
 * in the cache until SaveAllDirtyPrefs writes them out, so most tests change a key, save, and then
 * ask the store.
 */
#include "foundation/prefs/PrefsValueHandler.h"

#include "core/Files.h"
#include "platform/PreferenceStore.h"
#include "support/Launch.h"

namespace {

using Prefs = PrefsValueHandler;
using PrefsTest = EngineTest;

TEST_F(PrefsTest, ChangesReachTheStoreOnlyAtASaveAndTheFirstDefaultCounts) {
    EXPECT_EQ(Prefs::GetInt("Untouched", 5), 5);
    // The default of the first read is remembered, so the 7 is ignored.
    EXPECT_EQ(Prefs::GetInt("Untouched", 7), 5);
    // Zero is what an unset number reads as, so this is no change and leaves nothing to save.
    Prefs::SetInt("Zero", 0);
    EXPECT_EQ(Prefs::SaveAllDirtyPrefs(), SaveResult::NotModified);

    Prefs::SetString("Name", "Ada");
    Prefs::SetBool("Flag", true);
    // HasKey asks the store and not the cache, so a value not yet saved does not count.
    EXPECT_FALSE(Prefs::HasKey("Name"));
    EXPECT_EQ(Prefs::SaveAllDirtyPrefs(), SaveResult::Saved);
    EXPECT_EQ(PreferenceStore::Get("Name"), PreferenceStore::Value("Ada"));
    EXPECT_EQ(PreferenceStore::Get("Flag"), PreferenceStore::Value(1));
    EXPECT_FALSE(Prefs::HasKey("Zero"));
    EXPECT_EQ(Prefs::SaveAllDirtyPrefs(), SaveResult::NotModified);
    // A key already held as a string refuses to be read as another type. Only a mismatch found in
    // the store falls back to the default.
    EXPECT_THROW(Prefs::GetFloat("Name"), std::logic_error);
}

TEST_F(PrefsTest, ADeletedKeyStaysGoneAndCanTakeItsOldValueAgain) {
    Prefs::SetString("Name", "Ada");
    Prefs::DeleteKey("Name");
    Prefs::SaveAllDirtyPrefs();
    EXPECT_FALSE(Prefs::HasKey("Name"));

    Prefs::SetString("Name", "Ada");
    Prefs::SaveAllDirtyPrefs();
    Prefs::DeleteKey("Name");
    EXPECT_EQ(Prefs::GetString("Name"), std::nullopt);
    // Equal to the value last saved, but the deletion lies in between, so it has to count as a
    // change.
    Prefs::SetString("Name", "Ada");
    Prefs::SaveAllDirtyPrefs();
    EXPECT_TRUE(Prefs::HasKey("Name"));

    Prefs::DeleteKey("Name");
    Prefs::SaveAllDirtyPrefs();
    // Reopening from the folder drops what was held in memory and shows what reached the disk.
    PreferenceStore::Open(device.info.dataFolder);
    EXPECT_FALSE(Prefs::HasKey("Name")) << "A deletion alone is flushed too";
}

TEST_F(PrefsTest, AValueOfTheWrongTypeReadsAsTheDefault) {
    PreferenceStore::Set("Int", "seven");
    PreferenceStore::Set("Text", 7);
    PreferenceStore::Set("Float", INFINITY);
    PreferenceStore::Set("Whole", 2);
    EXPECT_EQ(Prefs::GetInt("Int", 3), 3);
    EXPECT_EQ(Prefs::GetString("Text", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("Float", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetFloat("Whole"), 2);
    // Three warnings for four reads: a whole number is accepted as a float, while infinity is
    // refused.
    EXPECT_EQ(TakeWarnings().size(), 3u);
}

TEST_F(PrefsTest, TheDumpListsKeysInOrder) {
    Prefs::SetFloat("B", 1.5f);
    Prefs::SetInt("a10_0", 2);
    Prefs::SetString("a", "x");
    Prefs::SetInt("a1_0", 1);
    // Nothing has been written to this slot yet, so loading reports failure.
    EXPECT_FALSE(Prefs::LoadDataFromDisk(2));
    Prefs::SaveDataToDisk(2);
    // Byte order would put B first and a10_0 before a1_0. The dump ignores case and sorts the
    // underscore before digits.
    EXPECT_EQ(ReadWholeFile(device.info.dataFolder / "saveData_2.txt"),
              "    [\"a\", string, x]\n    [\"a1_0\", int, 1]\n    [\"a10_0\", int, 2]\n    [\"B\", float, 1.5]\n");
}

}  // namespace
