/*
 * Checks the game's state after every frame and throws through Fail as soon as a rule is broken.
 * The constructor subscribes Check to the playtest's frame event, so a failure surfaces from
 * whichever RunFrame call was under way. Positions and balances must hold at once, the field
 * outside the menu, and the starting grid on the one frame where the countdown gives way to play.
 * Screen overlaps and the coin display get a grace period.
 */
#include "Invariants.h"

#include "Screens.h"
#include "core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "progression/inventory/InventoryManager.h"
#include "race/bean/Character.h"
#include "race/bean/RagdollHelper.h"

namespace {

constexpr PanelID kFullScreens[] = {PanelID::MainMenu,     PanelID::Vanity,       PanelID::Store,
                                    PanelID::Goals,        PanelID::Rewards,      PanelID::EOR,
                                    PanelID::Elimination,  PanelID::Matchmaking,  PanelID::HUD,
                                    PanelID::EventSummary, PanelID::EndEventPanel};

void CheckPositions() {
    for (const Ref<Character> bean : Character::instances) {
        const Vec3 sum =
            bean->Owner().Position() + (bean->ragdollHelper ? bean->ragdollHelper->GetAveragePosition() : Vec3(0));
        // One test covers both positions, since an infinity or NaN in any component leaves the sum
        // infinite or NaN.
        if (!std::isfinite(sum.x + sum.y + sum.z)) Fail("{} is nowhere", bean->Owner().name);
    }
}

void CheckField() {
    std::set<int> placements;
    for (const Ref<Character> bean : Character::activeCharacters) placements.insert(bean->placement);
    // The set drops duplicates, so three racers placed 1, 2 and 2 leave two places and fail.
    const size_t expected = GameManager::numberOfPlayers();
    if (Character::activeCharacters.size() != expected || placements.size() != expected)
        Fail("{} racers hold {} places in a round for {}", Character::activeCharacters.size(), placements.size(),
             expected);
}

void CheckStartingGrid() {
    for (const Ref<Character> bean : Character::activeCharacters) {
        const SceneObject& object = bean->Owner();
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds) Fail("{} starts the round {}", object.name, fault);
        };
        require(bean->state == Character::State::Alive && !bean->hasFinished, "other than alive");
        require(bean->art->IsActiveInHierarchy() && bean->IsLive(), "unseen");
        require(!object.Parent() && object.LocalScale() == Vec3(1) && bean->collider->IsLive() &&
                    !bean->ragdollHelper->ragdolled(),
                "in pieces");
        require(glm::distance(object.Position(), bean->spawnPosition) < 0.5f, "away from its start");
    }
}

}  // namespace

// The callback holds `this`, so an Invariants must stay where it is. The subscription is the last
// member: it starts after the state it uses is ready and ends before that state goes.
Invariants::Invariants(Playtest& playtest) : everyFrame_(playtest.afterFrame.Subscribe([this] { Check(); })) {}

// With a grace of 2, a condition last true at 10 s fails once the time is past 12 s. Being true
// again for a single frame restarts the count, so this has to be called every frame.
bool Invariants::Eventually::HasFailed(bool holds, float graceSeconds) {
    if (holds) heldAt = Time::RealNow();
    return Time::RealNow() > heldAt + graceSeconds;
}

void Invariants::Check() {
    using enum GameManager::State;
    CheckPositions();
    if (GameManager::state != Menu) CheckField();
    // The exchange stands first so that it runs every frame; behind a condition that could be
    // false, it would leave an old state to compare with.
    if (std::exchange(lastState_, GameManager::state) == Countdown && GameManager::state == Gameplay)
        CheckStartingGrid();
    CheckScreens();
}

void Invariants::CheckScreens() {
    std::vector<std::string> full;
    for (const PanelID screen : kFullScreens)
        if (IsOpen(screen)) full.push_back(EnumName(screen));
    if (oneFullScreen_.HasFailed(full.size() < 2, 2)) Fail("{} rest on top of each other", fmt::join(full, " and "));

    for (const CurrencyTypes currency : {CurrencyTypes::Coins, CurrencyTypes::Clovers, CurrencyTypes::EasterEggs})
        if (InventoryManager::GetActualCurrency(currency) < 0)
            Fail("the balance of {} is negative", EnumName(currency));
    const bool isShown = InventoryManager::GetVisualCurrency(CurrencyTypes::Coins) ==
                         InventoryManager::GetActualCurrency(CurrencyTypes::Coins);
    // A closed menu counts as holding, so the five seconds run from when the menu was last closed
    // or last showed the right balance.
    if (balanceShown_.HasFailed(isShown || !IsOpen(PanelID::MainMenu), 5))
        Fail("the menu shows {} coins of {}", InventoryManager::GetVisualCurrency(CurrencyTypes::Coins),
             InventoryManager::GetActualCurrency(CurrencyTypes::Coins));
}
