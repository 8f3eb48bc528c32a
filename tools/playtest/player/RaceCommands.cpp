/*
 * Gives playtest scripts four commands about the race, each a file-level Command that pairs a word
 * with a lambda. `state`, `until` and `bots` first let AwaitGameScene return and then work on the
 * game's shared managers and static state, while `drive` only turns its argument into an optional
 * for Drive. `state` answers with one JSON object; `until` either returns or ends in Fail.
 */
#include "Career.h"
#include "Command.h"
#include "Driver.h"
#include "Screens.h"
#include "foundation/ManagersMaster.h"
#include "progression/inventory/InventoryManager.h"
#include "race/GameManager.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "race/stages/Level.h"
#include "race/stages/LevelManager.h"
#include "ui/localisation/LocManager.h"

#include <nlohmann/json.hpp>

namespace {

Json Describe(const Character& racer) {
    const Vec3 position = racer.Owner().Position();
    return {{"name", racer.Owner().name},   {"player", racer.isPlayer()}, {"state", EnumName(racer.state)},
            {"placement", racer.placement}, {"x", Rounded(position.x)},   {"y", Rounded(position.y)},
            {"z", Rounded(position.z)}};
}

const Command stateCommand("state", [](Playtest& playtest, Arguments&) {
    AwaitGameScene(playtest);
    Json screens = Json::array(), racers = Json::array();
    for (const PanelID screen : OpenScreens()) screens.push_back(EnumName(screen));
    for (const Ref<Character> racer : Character::activeCharacters) racers.push_back(Describe(*racer));

    // The spawned level, the managers and LocManager::instance are dereferenced directly, which is
    // why the wait for the scene comes before everything else.
    Playtest::Print({{"time", Rounded(Time::Now())},
                     {"state", EnumName(GameManager::state)},
                     {"race", GameManager::raceNumber},
                     {"round", GameManager::round},
                     {"stage", ManagersMaster::LevelManager()->spawnedLevel->Owner().name},
                     {"screens", screens},
                     {"coins", InventoryManager::GetActualCurrency(CurrencyTypes::Coins)},
                     {"shownCoins", InventoryManager::GetVisualCurrency(CurrencyTypes::Coins)},
                     {"language", EnumName(LocManager::instance->currentLanguage)},
                     {"racers", racers}});
});

const Command untilCommand("until", [](Playtest& playtest, Arguments& arguments) {
    enum class Subject { Screen, State };
    AwaitGameScene(playtest);
    // The first argument settles which enum the second is read as, so the subject must be read
    // before the name.
    if (arguments.Member<Subject>() == Subject::Screen) {
        const auto screen = arguments.Member<PanelID>();
        if (!playtest.WaitUntil([&] { return IsOpen(screen); })) Fail("{} does not open", EnumName(screen));
    } else {
        const auto state = arguments.Member<GameManager::State>();
        // The message names the state the race is in when the wait ends, not the one that was
        // waited for.
        if (!playtest.WaitUntil([&] { return GameManager::state == state; }))
            Fail("the race stays in {}", EnumName(GameManager::state));
    }
});

// Bots that stand still leave each round to the player: a script that is about the screens must not hang on a race.
const Command botsCommand("bots", [](Playtest& playtest, Arguments& arguments) {
    enum class Bots { Hold, Free };
    const bool held = arguments.Member<Bots>() == Bots::Hold;
    AwaitGameScene(playtest);
    BotManager& bots = *ManagersMaster::BotManager();
    // Sets the flag on the bots that exist at this moment, and `Free` clears it through the same
    // loop.
    for (int i = 0; i < bots.BotsCount(); ++i) bots.GetBotAtIndex(i).debugStopped = held;
});

const Command driveCommand("drive", [](Playtest& playtest, Arguments& arguments) {
    // A missing argument becomes nullopt rather than 0, so Drive can tell the two apart.
    Drive(playtest, arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Number()));
});

}  // namespace
