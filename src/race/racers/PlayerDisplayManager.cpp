#include "race/racers/PlayerDisplayManager.h"

#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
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

constexpr float kLiftSpeed = 4;               // Metres a second at which a tag rises or settles.
constexpr float kLineWidthPerLetter = 0.36f;  // The width of a letter of a tag, in lines of it.
constexpr int kMostLinesLifted = 3;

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
    FIELDS(displayTemplate, behindDisplayDistance, forwardsDisplayDistance, botNames, forwardsDistanceForPodium,
           tagLineHeight);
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
    std::vector<std::pair<PlayerDisplay*, Vec3>> followed{{playerDisplay.Get(), player}};

    for (int i = 0; i < std::ssize(otherDisplays); ++i) {
        if (!forceUpdatePosition && ManagersMaster::BotManager()->eliminatedBots.contains(i)) continue;
        const Vec3 bot = TagPosition(BotAt(i));
        otherDisplays[i]->ToggleClose(bot.z >= player.z - behindDisplayDistance &&
                                      bot.z <= player.z + forwardsDisplayDistance);
        followed.emplace_back(otherDisplays[i].Get(), bot);
    }
    const std::vector<float> lifts = LiftsClearOfEachOther(followed);
    for (int i = 0; i < std::ssize(followed); ++i) {
        PlayerDisplay& display = *followed[i].first;
        display.lift = forceUpdatePosition ? lifts[i] : MoveTowards(display.lift, lifts[i], kLiftSpeed * Time::Delta());
        display.Owner().SetPosition(followed[i].second + Vec3(0, display.lift, 0));
    }
}

// Beans in a bunch would have their tags written over each other. The tag nearest the camera stays where it is, and
// each one behind it rises, a line at a time, until it is clear of those in front.
std::vector<float>
PlayerDisplayManager::LiftsClearOfEachOther(std::span<const std::pair<PlayerDisplay*, Vec3>> followed) const {
    std::vector<float> lifts(followed.size(), 0.0f);
    const Camera* camera = Camera::Main();
    if (!camera) return lifts;

    struct Box {
        int index;
        Vec3 centre;  // In screen pixels, with the depth.
        Vec2 halfSize;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < std::ssize(followed); ++i) {
        const PlayerDisplay& display = *followed[i].first;
        if (!display.ui->IsActiveInHierarchy()) continue;
        const Vec3 tag = followed[i].second + display.ui->LocalPosition();
        const Vec3 centre = camera->WorldToScreen(tag);
        if (centre.z <= 0) continue;
        const float lineHeight = camera->WorldToScreen(tag + Vec3(0, tagLineHeight, 0)).y - centre.y;
        const int letters = static_cast<int>(display.name->text.size()) + 2;
        boxes.push_back({i, centre, Vec2(lineHeight * kLineWidthPerLetter * letters / 2, lineHeight / 2)});
    }
    std::ranges::sort(boxes, {}, [](const Box& box) { return box.centre.z; });

    for (int placed = 0; placed < std::ssize(boxes); ++placed) {
        Box& box = boxes[placed];
        for (int lines = 0; lines < kMostLinesLifted; ++lines) {
            const auto overlaps = [&](const Box& other) {
                return std::abs(other.centre.x - box.centre.x) < other.halfSize.x + box.halfSize.x &&
                       std::abs(other.centre.y - box.centre.y) < other.halfSize.y + box.halfSize.y;
            };
            if (std::none_of(boxes.begin(), boxes.begin() + placed, overlaps)) break;
            lifts[box.index] += tagLineHeight;
            box.centre.y += box.halfSize.y * 2;
        }
    }
    return lifts;
}
