/*
 * Shows one race of the league bar: its number, its prize if there is one, and its platform
 * colours. SetData fills everything in and leaves the node idle or active; SetCompleted,
 * SetActiveNode and SetRewarded then change the animation, so they belong after it.
 */
#include "progression/league/LeagueProgressRewardEntry.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/resources/Fields.h"
#include "events/palettes/ColourManager.h"
#include "foundation/ManagersMaster.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardManager.h"
#include "race/GameManager.h"

REGISTER_TYPE(LeagueProgressRewardEntry);

namespace {

// Entries of a stage's palette.
constexpr int kTopColour = 0, kBandColour = 1, kSideColour = 19;

}  // namespace

void LeagueProgressRewardEntry::Describe(Fields<LeagueProgressRewardEntry>& fields) {
    FIELDS(anim, rewardIcon, shadowIcon, levelText, imgPlatformTop, imgPlatformSide, imgPlatformBand, imgLevelNumBg);
}

void LeagueProgressRewardEntry::SetData(int race) {
    std::string rewardId;
    // DoesRewardExist fills in rewardId, so the lookup runs only when it succeeds. A null cosmetic
    // turns off the icon and its shadow.
    cosmetic = RewardManager::DoesRewardExist(race, rewardId) ? InventoryManager::GetCosmeticData(rewardId) : nullptr;
    rewardIcon->Owner().SetActive(true);
    rewardIcon->SetEnabled(cosmetic);
    shadowIcon->SetEnabled(cosmetic);
    if (cosmetic) rewardIcon->sprite = cosmetic->icon;

    levelText->text = std::to_string(race);
    SetActiveNode(race == GameManager::raceNumber, true);
    TakeColours(race);
}

void LeagueProgressRewardEntry::TakeColours(int race) {
    const ColourManager& colours = *ManagersMaster::ColourManager();
    // Palettes repeat: with 10 of them, races 1 and 11 both take index 0. Race 0 would give -1, so
    // it must not get here.
    const auto& entries = colours.GetLevelPalette((race - 1) % colours.NumPalettes())->palettes;
    imgPlatformTop->color = entries.at(kTopColour).colour;
    imgPlatformBand->color = entries.at(kBandColour).colour;
    // This index needs a palette of at least 20 entries; at throws for a shorter one.
    imgPlatformSide->color = imgLevelNumBg->color = entries.at(kSideColour).colour;
}

void LeagueProgressRewardEntry::SetCompleted(bool instant) {
    shadowIcon->SetEnabled(true);
    anim->Play(instant ? "OnIdle_Completed" : "Complete");
}

// Immediate jumps straight to the idle state, while a later activation goes through the animator's
// trigger. Deactivating without immediate changes only the flag, and the animation stays as it
// was.
void LeagueProgressRewardEntry::SetActiveNode(bool active, bool immediate) {
    filled = active;
    if (immediate)
        anim->Play(active ? "OnIdle_Active" : "OnIdle");
    else if (active)
        anim->SetTrigger("Activate");
}

void LeagueProgressRewardEntry::SetRewarded() { anim->Play("Reward"); }
