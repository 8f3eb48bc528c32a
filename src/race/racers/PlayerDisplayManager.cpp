#include "race/racers/PlayerDisplayManager.h"

#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/CollectionHelpers.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/Leaderboard.h"
#include "race/GameManager.h"
#include "race/bean/RagdollHelper.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplay.h"

REGISTER_TYPE(PlayerDisplayManager);

namespace {

Bot& BotAt(int index) { return ManagersMaster::BotManager()->GetBotAtIndex(index); }

Vec3 TagPosition(const Character& racer) {
    const bool isUpright = racer.state == Character::State::Alive || racer.state == Character::State::Podium;
    return isUpright || !racer.ragdollHelper ? racer.Owner().Position() : racer.ragdollHelper->GetAverageRootPosition();
}

void Toggle(PlayerDisplay& display, bool shown) {
    display.ToggleEnabled(shown);
    if (shown) display.ResetTrail();
}

}  // namespace

void PlayerDisplayManager::Describe(Fields<PlayerDisplayManager>& fields) {
    FIELDS(displayTemplate, behindDisplayDistance, forwardsDisplayDistance, botNames, forwardsDistanceForPodium);
}

void PlayerDisplayManager::Init() {
    playerDisplay = displayTemplate->Place(&Owner()).Get<PlayerDisplay>();
    otherDisplays.resize(ManagersMaster::BotManager()->BotsCount());
    for (Ref<PlayerDisplay>& display : otherDisplays) display = displayTemplate->Place(&Owner()).Get<PlayerDisplay>();
    UpdatePlayerName();
}

void PlayerDisplayManager::UpdatePlayerName() {
    playerDisplay->SetName(ManagersMaster::Player->Owner().name);
    playerDisplay->SetColour(InventoryManager::GetEquippedCosmetic<Bean>(CosmeticType::Bean)->colour);
    if (Leaderboard::instance) Leaderboard::instance->UpdatePlayerName();
}

void PlayerDisplayManager::UpdateBotNames() {
    Helpers::ShuffleArray(botNames);
    for (int i = 0; i < std::ssize(otherDisplays); ++i) {
        BotAt(i).Owner().name = botNames.at(i);
        otherDisplays[i]->SetName(botNames[i]);
        otherDisplays[i]->SetColour(BotAt(i).bean->colour);
    }
    Leaderboard::instance->UpdateNames();
}

void PlayerDisplayManager::UpdatePlacements() {
    using enum GameManager::State;
    if (GameManager::state == EOR || GameManager::state == EOREliminated) return;

    // A better place on the starting grid than at the last finish is no overtake.
    const int placement = ManagersMaster::Player->placement;
    if (GameManager::state == Gameplay && placement < playerDisplay->lastPlacement)
        ManagersMaster::ActionCalloutManager()->RequestActionCallout(GoalTypes::OvertakeBean, 0);

    playerDisplay->SetPlacement(placement);
    for (int i = 0; i < std::ssize(otherDisplays); ++i) otherDisplays[i]->SetPlacement(BotAt(i).placement);
    Leaderboard::instance->UpdatePlacements();
}

void PlayerDisplayManager::SetIsInCountdown(bool isInCountdown) {
    playerDisplay->SetIsInCountdown(isInCountdown);
    for (const Ref<PlayerDisplay> display : otherDisplays) display->SetIsInCountdown(isInCountdown);
    if (!isInCountdown) UpdatePlacements();
}

void PlayerDisplayManager::ToggleBotDisplay(int botIndex, bool shown) { Toggle(*otherDisplays.at(botIndex), shown); }

void PlayerDisplayManager::TogglePlayerDisplay(bool shown) { Toggle(*playerDisplay, shown); }

void PlayerDisplayManager::DisableAllDisplays() {
    playerDisplay->ToggleEnabled(false);
    for (const Ref<PlayerDisplay> display : otherDisplays) display->ToggleEnabled(false);
}

void PlayerDisplayManager::SetPlayerHasSpeedBoost(bool hasBoost) { playerDisplay->SetTrailHasSpeedBoost(hasBoost); }

void PlayerDisplayManager::FollowRacers(bool forceUpdatePosition) {
    if (!ManagersMaster::Player) return Log::Error("Empty player in player display manager!");
    const Vec3 player = TagPosition(*ManagersMaster::Player);
    playerDisplay->Owner().SetPosition(player);

    for (int i = 0; i < std::ssize(otherDisplays); ++i) {
        if (!forceUpdatePosition && ManagersMaster::BotManager()->eliminatedBots.contains(i)) continue;
        const Vec3 bot = TagPosition(BotAt(i));
        otherDisplays[i]->ToggleClose(bot.z >= player.z - behindDisplayDistance &&
                                      bot.z <= player.z + forwardsDisplayDistance);
        otherDisplays[i]->Owner().SetPosition(bot);
    }
}
