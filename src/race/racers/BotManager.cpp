/*
 * Keeps the bots in a list whose index also ties together their skills, display, leaderboard entry
 * and elimination. Init reads the stored difficulty and fills the list, and RollNewBots dresses
 * the bots and trains them. OnLevelSpawned then places those still racing, NextRound takes out a
 * loser, and ResetRace brings the eliminated back. The results of races move the difficulty, which
 * each bot samples when a level starts.
 */
#include "race/racers/BotManager.h"

#include "core/Random.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "events/ThemedEventLookups.h"
#include "foundation/Consts.h"
#include "foundation/ManagersMaster.h"
#include "foundation/prefs/PrefsValueHandler.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/Leaderboard.h"
#include "race/GameManager.h"
#include "race/racers/Bot.h"
#include "race/racers/PlayerDisplayManager.h"

REGISTER_TYPE(BotManager);

namespace {

// Bots do not give away what an event has yet to offer.
bool MayWear(const Costume& costume) {
    using namespace ThemedEventManager;
    return !IsCostumeDefinedAsEventCostume(costume.id) || IsCostumeCurrentlyActionable(costume.id) ||
           HasMissedOpportunityToUtiliseCostume(costume.id);
}

bool MayDance(const Dance& dance) {
    using namespace ThemedEventManager;
    return !IsDanceDefinedAsEventDance(dance.id) || IsDanceCurrentlyActionable(dance.id) ||
           HasMissedOpportunityToUtiliseDance(dance.id);
}

template <class T> std::string PickId(const std::vector<T>& items, const auto& isAllowed) {
    std::vector<std::string> ids;
    // Filtering comes before the draw, so a forbidden item costs no second try.
    for (const T& item : items)
        if (isAllowed(item)) ids.push_back(item.id);
    return Random.Pick(ids);
}

}  // namespace

void BotManager::SkillData::Describe(Fields<SkillData>& fields) { FIELDS(type, skillLevel); }

void BotManager::Describe(Fields<BotManager>& fields) {
    FIELDS(initialNumberOfBots, botTemplate, botStatLevel, difficultyIncreasePerWin,
           difficultyDecreasePerConsecutiveLoss, skills);
}

void BotManager::Init() {
    difficulty = PrefsValueHandler::GetFloat(Consts::prefDifficulty);
    if (difficulty < 0) {
        Log::Warning("The stored value of \"{}\" is negative; using 0", Consts::prefDifficulty);
        // SetDifficulty also writes the 0 back, so the bad value does not return at the next
        // start.
        SetDifficulty(0);
    }
    // The returned bot is ignored; the call is made because it creates what is missing.
    for (int i = 0; i < initialNumberOfBots; ++i) GetBotAtIndex(i);
    initialised = true;
}

Bot& BotManager::MakeBot() const { return botTemplate->Place().Get<Bot>(); }

// The list grows as far as the index asks: with 3 bots, index 5 makes bots 3, 4 and 5.
Bot& BotManager::GetBotAtIndex(int index) {
    if (index < 0) {
        Log::Error("Tried to access bot at index {}. But it's out of range. I've rerouted it to zero for you. But this "
                   "is a bug you need to fix.",
                   index);
        index = 0;
    }
    while (index >= std::ssize(bots)) bots.push_back(MakeBot());
    // An empty entry is refilled in place, because erasing it would shift the index of every later
    // bot.
    if (!bots[index]) {
        Log::Error(
            "Tried to access bot at index {}. But it doesn't exist. Creating one for you. But this is likely a bug.",
            index);
        bots[index] = MakeBot();
    }
    bots[index]->botIndex = index;
    return *bots[index];
}

Bot* BotManager::GetBotAtPlacement(int placement) const {
    // Eliminated bots stay in the list with the placement they went out on, so they can be found
    // too.
    const auto found = std::ranges::find_if(bots, [&](Ref<Bot> bot) { return bot->placement == placement; });
    return found == bots.end() ? nullptr : found->Get();
}

void BotManager::RollNewBots() {
    // The ids that the old beans block are all released before the first new bean is drawn.
    for (const Ref<Bot> bot : bots) {
        if (!bot->bean) continue;
        for (const std::string& id : bot->bean->otherBeansNotToSpawn)
            if (InventoryManager::UsedBeansContains(id)) InventoryManager::RemoveFromUsedBeans(id);
    }
    for (int i = 0; i < initialNumberOfBots; ++i) RollBot(i);
    ManagersMaster::PlayerDisplayManager()->UpdateBotNames();
}

void BotManager::RollBot(int index) {
    // As many entries as bots are enough: 5 bots use indexes 0 to 4.
    if (index >= std::ssize(skills))
        throw std::runtime_error(
            "Number of skills defined in bot manager must be larger than the number of bots in the race");

    const Bean& bean = InventoryManager::GetRandomBean();
    InventoryManager::LoadBean(bean.id);
    // The bean has to be drawn first, since a costume belongs to one bean. Dances are not tied to
    // any.
    const auto suitsBean = [&](const Costume& costume) { return costume.beanId == bean.id && MayWear(costume); };
    const std::string costume = PickId(InventoryManager::costumeData->costumes, suitsBean);
    const std::string dance = PickId(InventoryManager::costumeData->dances, MayDance);

    Bot& bot = GetBotAtIndex(index);
    bot.SetupCosmetics(bean.id, costume, dance);
    // The cast drops the fraction, so 2.9 on the curve trains the bot to sublevel 2.
    bot.SetSkills(skills[index], static_cast<int>(botStatLevel.Evaluate(GameManager::raceNumber)));
}

void BotManager::OnLevelSpawned() {
    if (!initialised) return;
    for (int i = 0; i < std::ssize(bots); ++i) {
        if (eliminatedBots.contains(i)) continue;
        bots[i]->Reset(false, true);
        // LevelStart follows Reset so that the position it sets on the new stage is the one that
        // stands.
        bots[i]->LevelStart(i);
    }
    // Placements wait until the loop is done, or they would compare new positions with old ones.
    Character::UpdateAllPlacements();
}

void BotManager::NextRound() {
    // The cast gives null when the eliminated bean is not a bot, or when there is none, and then
    // no bot is removed.
    if (const auto* loser = dynamic_cast<const Bot*>(GameManager::eliminatedBeanOfThisRound.Get())) RemoveBot(*loser);
}

void BotManager::RemoveBot(const Bot& bot) {
    const int index = bot.botIndex;
    bots[index]->RemoveFromGame();
    eliminatedBots.insert(index);
    ManagersMaster::PlayerDisplayManager()->ToggleBotDisplay(index, false);
    Leaderboard::instance->EliminatePlayer(index);
}

void BotManager::ResetRace() {
    // The exchange empties the set before the first bot returns, while the loop runs over the old
    // contents.
    for (const int index : std::exchange(eliminatedBots, {})) {
        bots[index]->ReaddToGame();
        ManagersMaster::PlayerDisplayManager()->ToggleBotDisplay(index, true);
    }
}

void BotManager::DisableAllBots() {
    // Unlike RemoveBot, this leaves activeCharacters and eliminatedBots as they are.
    for (const Ref<Bot> bot : bots) bot->Owner().SetActive(false);
}

void BotManager::SetDifficulty(float value) {
    difficulty = std::max(value, 0.0f);
    PrefsValueHandler::SetFloat(Consts::prefDifficulty, difficulty);
}

void BotManager::OnRaceCompleted() {
    SetDifficulty(difficulty + difficultyIncreasePerWin);
    // With the record back at 0, the next loss in round 1 or later counts as further than ever.
    PrefsValueHandler::SetInt(Consts::prefHighestTrackLoss, 0);
    PrefsValueHandler::SetInt(Consts::prefLossesThisTrack, 0);
    PrefsValueHandler::SaveAllDirtyPrefs();
}

void BotManager::OnRaceLost() {
    // With a record of 2, going out in round 3 stores 3, restarts the count at 1 and spares the
    // difficulty. Going out in round 3 again takes the other branch.
    if (PrefsValueHandler::GetIntInRange(Consts::prefHighestTrackLoss, 0, 0) < GameManager::round) {
        PrefsValueHandler::SetInt(Consts::prefLossesThisTrack, 1);
        PrefsValueHandler::SetInt(Consts::prefHighestTrackLoss, GameManager::round);
    } else {
        // The upper bound keeps the addition below from overflowing.
        const int losses = PrefsValueHandler::GetIntInRange(Consts::prefLossesThisTrack, 0, 0, INT_MAX - 1);
        PrefsValueHandler::SetInt(Consts::prefLossesThisTrack, losses + 1);
        const std::vector<float>& steps = difficultyDecreasePerConsecutiveLoss;
        // The count before this loss picks the step: with steps 1 and 2, one earlier loss takes
        // off 2, and so do five.
        SetDifficulty(difficulty - steps.at(std::min<size_t>(losses, steps.size() - 1)));
    }
    PrefsValueHandler::SaveAllDirtyPrefs();
}
