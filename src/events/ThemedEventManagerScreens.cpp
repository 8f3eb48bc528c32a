/*
 * Decides from the game state and the open panels whether an event may change over, whether a goal
 * chest may appear and whether an extension is on offer. Each answer is worked out afresh from the
 * panel manager, the game state and the store's entry type.
 */
#include "engine/animation/Animator.h"
#include "events/ThemedEventManager.h"
#include "progression/vanity/UI_Store.h"
#include "race/GameManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/popups/PopupMessageBase.h"

namespace ThemedEventManager {
namespace {

bool IsOpen(PanelID id) { return PanelManager::Instance && PanelManager::Instance->IsScreenEnabled(id); }

/// Open, and neither arriving nor leaving.
bool IsAtRest(PanelID id) {
    return IsOpen(id) && PanelManager::Instance->Get(id).anim().IsInState(Panel::onIdleTransitionName);
}

// Uses the panel manager unchecked, so ask IsAtRest first, which is false without a manager.
// IsAbleToShowGoalChest relies on that order in its condition.
bool IsAnythingInFront() {
    using enum PanelID;
    const Ref<PopupMessageBase> popups = PanelManager::Instance->popupController;
    return (popups && popups->IsShowing()) ||
           std::ranges::any_of(std::array{Rewards, EventSummary, EndEventPanel, Settings, Store, Vanity, Matchmaking},
                               IsOpen);
}

bool IsInMenu() { return GameManager::state == GameManager::State::Menu; }

}  // namespace

bool IsAbleToTransitionEvent() { return IsInMenu() && IsOpen(PanelID::MainMenu); }

bool IsAbleToShowGoalChest() {
    return IsInMenu() && (IsAtRest(PanelID::MainMenu) || IsAtRest(PanelID::Goals)) && !IsAnythingInFront();
}

bool IsExtensionBeingOffered() {
    const bool cameForCoins = UI_Store::storeEntryType == UI_Store::StoreEntryType::CameFromEventExtensionFailure;
    // The store counts only if a failed extension led there.
    return IsOpen(PanelID::EndEventPanel) || (IsOpen(PanelID::Store) && cameForCoins);
}

}  // namespace ThemedEventManager
