/*
 * Writes the chosen preferences to disk and closes the store before the launch, so that the game
 * starts from them.
 */
#include "support/SavedGame.h"

#include "foundation/ManagersMaster.h"

void SavedGameTest::LaunchWith(const Prefs& prefs) {
    PreferenceStore::Open(device.info.dataFolder);
    for (const auto& [key, value] : prefs) PreferenceStore::Set(key, value);
    PreferenceStore::Flush();
    PreferenceStore::Close();

    StartGame();
    ASSERT_TRUE(RunUntil([] { return bool(ManagersMaster::instance); }));
    RunFrames(1);
}
