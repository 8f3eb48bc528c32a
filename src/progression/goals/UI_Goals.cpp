/*
 * Fills the goals screen with cards and pays out claims. Enabling the panel rebuilds the cards
 * from GoalManager's active goals, and disabling it saves the game. A paid claim turns the screen
 * off while the event summary or the reward screen takes over, and the static callbacks passed to
 * those bring the player back.
 */
#include "progression/goals/UI_Goals.h"

#include "engine/canvas/Area.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/panels/UI_EventSummary.h"
#include "foundation/ManagersMaster.h"
#include "progression/goals/GoalEntry.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/UI_Rewards.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(UI_Goals);

void UI_Goals::Describe(Fields<UI_Goals>& fields) {
    fields.Inherit<Panel>();
    FIELDS(goalRoot);
}

void UI_Goals::EnablePanel() {
    Panel::EnablePanel();
    Refresh();
}

void UI_Goals::DisablePanel() {
    Panel::DisablePanel();
    ManagersMaster::Save();
}

// The old cards are destroyed at once, so they never share `goalRoot` with the new ones. A card
// may already be gone, hence the null check.
void UI_Goals::Refresh() {
    for (auto card = goals.rbegin(); card != goals.rend(); ++card)
        if (*card) (*card)->Owner().DestroyNow();
    goals.clear();

    const std::vector<InstanceId> active = GoalManager::GetActiveGoals();
    const int unlocked = GoalManager::NumUnlockedSlots();
    // The `<=` adds the locked card: with 2 unlocked slots and 4 active goals, positions 0 and 1
    // are unlocked, 2 is locked and 3 gets no card.
    for (int position = 0; position <= unlocked && position < std::ssize(active); ++position) {
        const AssetRef<Template> card = GoalManager::GetGoalEntryTemplate(active[position]);
        // A goal without a template still uses up its position, so an index into `goals` need not
        // be a slot number.
        if (!card) continue;
        GoalEntry& entry = card->Place(goalRoot.Get()).Get<GoalEntry>();
        entry.Init(active[position]);
        entry.SetIsUnlocked(position < unlocked);
        goals.push_back(&entry);
    }
}

// An unknown goal changes nothing. A chest claim with an empty `rewardId` pays nothing, but the
// cards are still rebuilt.
void UI_Goals::GoalClaimed(const InstanceId& goal, ClaimedLevel level) {
    const GoalInstance* claimed = GoalManager::GetGoalInstance(goal);
    if (!claimed) return;
    const GoalData& data = *claimed->goalData;
    PanelManager& screens = *PanelManager::Instance;

    if (level == ClaimedLevel::Coins) {
        // ClaimPoint needs the claimed goal's card, so this has to come before Refresh destroys
        // it.
        InventoryManager::FlyoutCurrency(data.claimCurrency, data.currencyAmount, SpawnSpace::UI, ClaimPoint(goal),
                                         FlyoutAnim::Curved, std::nullopt, std::nullopt, GoalTypes::NONE);
        screens.DisableScreen(PanelID::Goals);
        UIManager::EventSummary()->ShowAndProgressNecessaryEntries(ShownEventSummaries);
    } else if (level == ClaimedLevel::Chest && !data.rewardId.empty()) {
        // The bundle has to be owned first, because OpenBundle opens no more copies than the
        // player has.
        InventoryManager::AddItem(data.rewardId, 1);
        if (const auto chest = InventoryManager::OpenBundle(data.rewardId, false, 1, true)) {
            screens.DisableScreen(PanelID::Goals);
            UI_Rewards::ShowReward(*chest, OnGoalRewardClaimed);
        }
    }
    Refresh();
}

Vec3 UI_Goals::ClaimPoint(const InstanceId& goal) const {
    for (const Ref<GoalEntry>& card : goals)
        if (card && card->goalInst && card->goalInst->instanceId == goal)
            return card->Owner().Get<Area>().WorldCentre();
    return Owner().Get<Area>().WorldCentre();
}

void UI_Goals::ShownEventSummaries() { PanelManager::Instance->EnableScreen(PanelID::Goals); }

void UI_Goals::OnGoalRewardClaimed() { PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Goals); }
