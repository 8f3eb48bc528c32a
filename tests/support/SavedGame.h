#pragma once

#include "platform/PreferenceStore.h"
#include "support/Launch.h"

#include <map>

/// A LaunchTest of the real game that chooses the save it starts from.
class SavedGameTest : public LaunchTest {
public:
    using Prefs = std::map<std::string, PreferenceStore::Value>;

    /// Adds `prefs` to what is stored, starts the game, and runs it until the game scene has had its first frame.
    void LaunchWith(const Prefs& prefs = {});
    /// Moves the system clock.
    void PassMinutes(double minutes) { device.utcNow = device.utcNow + TimeSpan::FromMinutes(minutes); }

    /// What the store holds; throws for a key that it lacks or that is of another type.
    template <class T> static T Stored(const std::string& key) {
        return std::get<T>(PreferenceStore::Get(key).value());
    }
};
