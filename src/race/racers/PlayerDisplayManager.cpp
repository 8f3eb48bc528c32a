#include "race/racers/PlayerDisplayManager.h"

#include "engine/canvas/Area.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "foundation/CollectionHelpers.h"
#include "foundation/ManagersMaster.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/Leaderboard.h"
#include "race/GameManager.h"
#include "race/bean/RacerFlair.h"
#include "race/bean/RagdollHelper.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplay.h"

REGISTER_TYPE(PlayerDisplayManager);

namespace {

constexpr float kOffsetSpeed = 4;     // Metres a second at which a tag rises or settles.
constexpr float kScreenMargin = 10;   // Pixels between a tag and the side of the screen.
constexpr float kMarkedLines = 2.2f;  // The height of a tag with a crown or a cross over it, in lines.
constexpr float kGapLines = 0.6f;     // Between two tags side by side, which would otherwise read as one line.
constexpr int kMostLinesLifted = 4;
constexpr float kShrinkSpeed = 5;       // Of a tag whose racer leaves the picture, in its size a second.
constexpr float kBeanHalfWidth = 0.5f;  // In metres.

Bot& BotAt(int index) { return ManagersMaster::BotManager()->GetBotAtIndex(index); }

// A bean that has gone limp, even one still in the race after its finish, is where its ragdoll lies.
Vec3 TagPosition(const Character& racer) {
    const bool isUpright = racer.state == Character::State::Alive || racer.state == Character::State::Podium;
    const RagdollHelper* ragdoll = racer.ragdollHelper.Get();
    if (!ragdoll || (isUpright && !ragdoll->ragdolled())) return racer.Owner().Position();
    return ragdoll->GetAverageRootPosition();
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

    // A better place on the starting grid than at the last finish is no overtake, and neither is one won while the
    // bean is knocked flying, getting up, or falling out of the course: it was carried past.
    const Player& player = *ManagersMaster::Player;
    const int placement = player.placement;
    using enum Character::State;
    const bool isOnItsFeet = player.state != Stunned && player.state != ExitingStunned && player.state != Dead;
    if (GameManager::state == Gameplay && isOnItsFeet && placement < playerDisplay->lastPlacement)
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
    std::vector<bool> coversPlayer{false};

    for (int i = 0; i < std::ssize(otherDisplays); ++i) {
        if (!forceUpdatePosition && ManagersMaster::BotManager()->eliminatedBots.contains(i)) continue;
        const Vec3 bot = TagPosition(BotAt(i));
        const bool isBehind = bot.z < player.z - behindDisplayDistance;
        otherDisplays[i]->ToggleClose(!isBehind && bot.z <= player.z + forwardsDisplayDistance);
        // A racer that fades out of the player's way takes its tag with it, or the tag would hang over a ghost.
        const RacerFlair* flair = BotAt(i).beanParent->Find<RacerFlair>();
        const bool isFaded = flair && flair->IsSeeThrough();
        coversPlayer.push_back(isFaded || (isBehind && CoversBean(*otherDisplays[i], bot, player)));
        followed.emplace_back(otherDisplays[i].Get(), bot);
    }
    const std::vector<Vec3> offsets = OffsetsClearOfEachOther(followed);
    for (int i = 0; i < std::ssize(followed); ++i) {
        PlayerDisplay& display = *followed[i].first;
        // A tag keeps to the screen at once, as the camera swoops; it rises over others and settles at a walk.
        const float lift = MoveTowards(display.offset.y, offsets[i].y, kOffsetSpeed * Time::Delta());
        display.offset = Vec3(offsets[i].x, forceUpdatePosition ? offsets[i].y : lift, offsets[i].z);
        display.Owner().SetPosition(followed[i].second + display.offset);
        ShrinkUnlessSeen(display, followed[i].second, coversPlayer[i], forceUpdatePosition);
    }
}

// A racer behind the player runs between it and the camera, so that its tag, cross and all, is drawn over the player's
// own bean when the two are in line.
bool PlayerDisplayManager::CoversBean(const PlayerDisplay& display, Vec3 racer, Vec3 bean) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const float aside = glm::dot(racer + display.offset - bean, camera->Owner().Right());
    return std::abs(aside) < display.CaptionWidth() / 2 + kBeanHalfWidth;
}

// A racer beside or below the camera is out of the picture while its tag, higher up, is still in it: a name or a
// cross would hang over nothing. Such a tag shrinks away until its racer comes back into view, as does one that would
// cover the player's bean until its racer has moved out of line.
void PlayerDisplayManager::ShrinkUnlessSeen(PlayerDisplay& display, Vec3 racer, bool coversPlayer, bool isAtOnce) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 feet = camera->WorldToScreen(racer);
    const float shown = !coversPlayer && feet.z > 0 && feet.y >= 0 ? 1 : 0;
    display.SetShown(isAtOnce ? shown : MoveTowards(display.shown, shown, kShrinkSpeed * Time::Delta()));
}

// A tag by the side of the screen slides in to be read whole. Beans in a bunch would have their tags written over each
// other: the tags with a crown or a cross stay where they are, then the tag nearest the camera, and each one after them
// rises, a line at a time, until it is clear of those placed before it and of the crowns and crosses over them.
std::vector<Vec3>
PlayerDisplayManager::OffsetsClearOfEachOther(std::span<const std::pair<PlayerDisplay*, Vec3>> followed) const {
    std::vector<Vec3> offsets(followed.size(), Vec3(0));
    const Camera* camera = Camera::Main();
    if (!camera) return offsets;
    const float screenWidth = static_cast<float>(Screen::Size().x);

    struct Box {  // In screen pixels, bar lineMetres.
        int index;
        bool isMarked;
        float depth, x, halfWidth, bottom, top, line, lineMetres;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < std::ssize(followed); ++i) {
        const PlayerDisplay& display = *followed[i].first;
        Area* caption = display.Caption();
        if (!display.ui->IsActiveInHierarchy() || !caption) continue;
        caption->LayOutNow();  // A name given or a place shown this frame is measured as it will be drawn.
        if (caption->LocalRect().IsEmpty()) continue;
        const Vec3 tag = followed[i].second + display.ui->LocalPosition();
        const Vec3 centre = camera->WorldToScreen(tag);
        if (centre.z <= 0) continue;
        const float pixelsPerMetre = camera->WorldToScreen(tag + Vec3(0, 1, 0)).y - centre.y;
        // A tag is turned to the camera, so that it stands taller on the screen than the world's up, seen from above.
        const SceneObject& lens = camera->Owner();
        const Vec3 up = LookRotation(tag - lens.Position(), lens.Up()) * kUp;
        const Vec2 size = caption->LocalRect().Size() * display.ui->WorldScale().y *
                          Vec2(pixelsPerMetre, camera->WorldToScreen(tag + up).y - centre.y);
        const float lineMetres = caption->LocalRect().Size().y * display.ui->WorldScale().y;  // Risen in the world.
        const float edge = kScreenMargin + size.x / 2;
        const float x = edge < screenWidth / 2 ? std::clamp(centre.x, edge, screenWidth - edge) : centre.x;
        offsets[i] = camera->Owner().Right() * ((x - centre.x) / pixelsPerMetre);
        const bool isMarked = display.crown->IsActiveInHierarchy() || display.eliminationCross->IsActiveInHierarchy();
        boxes.push_back({i, isMarked, centre.z, x, size.x / 2 + size.y * kGapLines / 2, centre.y - size.y / 2,
                         centre.y + size.y * (isMarked ? kMarkedLines - 0.5f : 0.5f), lineMetres * pixelsPerMetre,
                         lineMetres});
    }
    // A crown or a cross lifted over another racer's tag would sit on that racer's hat: marked tags stay put first.
    std::ranges::sort(boxes, {}, [](const Box& box) { return std::pair(!box.isMarked, box.depth); });

    for (int placed = 0; placed < std::ssize(boxes); ++placed) {
        Box& box = boxes[placed];
        const auto overlaps = [&](const Box& other) {
            return std::abs(other.x - box.x) < other.halfWidth + box.halfWidth && box.bottom < other.top &&
                   other.bottom < box.top;
        };
        for (int lines = 0; lines < kMostLinesLifted && std::any_of(boxes.begin(), boxes.begin() + placed, overlaps);
             ++lines) {
            offsets[box.index].y += box.lineMetres;
            box.bottom += box.line;
            box.top += box.line;
        }
    }
    return offsets;
}
