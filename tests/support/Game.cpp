#include "support/Game.h"

#include "player/Command.h"

void GameTest::StartAtHome(const Prefs& prefs) {
    LaunchWith(prefs);
    Play("home");
}

void GameTest::Play(std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) {
        try {
            Command::Run(playtest, line);
        } catch (const std::exception& failure) {
            Fail("{}: {}", Trim(line), failure.what());
        }
    }
}
