// Loads every asset, and holds the rules that the game's code takes for granted of them.
#include "engine/ApplicationSettings.h"
#include "engine/audio/MixerSnapshot.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Data.h"
#include "engine/resources/LoadedResources.h"
#include "engine/resources/Template.h"
#include "engine/resources/Type.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "events/ThemedEventManager.h"
#include "foundation/Helpers.h"
#include "foundation/ManagersMaster.h"
#include "foundation/countdowns/CountdownManager.h"
#include "progression/goals/GoalManager.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/league/LeagueManager.h"
#include "progression/rewards/RewardManager.h"
#include "progression/training/UpgradeManager.h"
#include "race/bean/Character.h"
#include "race/racers/BotManager.h"
#include "support/SavedGame.h"
#include "ui/currency/FlyoutManager.h"
#include "ui/screens/UI_Matchmaking.h"

#include <gmock/gmock.h>

namespace {

using InventoryManager::costumeData, InventoryManager::GetCosmeticData;
using testing::AllOf, testing::Contains, testing::Each, testing::Field, testing::Gt, testing::IsEmpty, testing::Not,
    testing::Truly;

struct AssetsTest : SavedGameTest {
    AssetsTest() { LaunchWith(); }

    /// Builds each loaded template that no other nests, until that loads nothing more. Returns those templates.
    static std::set<AssetRef<Template>> CheckLoadedTemplates() {
        // Holds what earlier passes have built. `insert(each).second` is false for a template
        // already in it, so a later pass builds just the newcomers.
        std::set<AssetRef<Template>> checked;
        // Building a template can load further templates, hence the repeated passes. `before`
        // starts at SIZE_MAX so that the first pass runs even though `checked` is empty; after
        // that the loop ends with the first pass that adds nothing. If passes leave 40, 43 and 43
        // templates, the third is the last.
        for (size_t before = SIZE_MAX; std::exchange(before, checked.size()) != checked.size();) {
            std::set<AssetRef<Template>> outermost, nested;
            // The loaded assets are gathered in full before anything is built, because `Peek` may
            // load more and the list should not change while it is being walked.
            for (const AssetRef<Asset>& asset : Resources::Loaded())
                if (const auto found = std::dynamic_pointer_cast<Template>(asset)) {
                    outermost.insert(found);
                    nested.insert(found->Nested().begin(), found->Nested().end());
                }
            // A nested template is skipped here because building the one around it covers it.
            // Which templates count as nested is worked out afresh on each pass, from whatever is
            // loaded by then.
            for (const AssetRef<Template>& each : outermost)
                if (!nested.contains(each) && checked.insert(each).second) Log::Guarded([&] { each->Peek(); });
        }
        return checked;
    }

    // Starts from the full listing and strikes out the path of each loaded asset, so the result
    // depends on what has been loaded up to the moment of the call.
    static std::set<std::string> UnloadedFiles() {
        const std::vector<std::string> all = Resources::List("");
        std::set<std::string> paths(all.begin(), all.end());
        for (const AssetRef<Asset>& asset : Resources::Loaded()) paths.erase(asset->resourcePath);
        return paths;
    }

    // Goes by the top-level keys alone: `from`, `children`, or the name of a registered type. Data
    // such as `{at: [0, 0, 1], AudioListener: {}}` counts because of its second key; `at` would
    // not be enough.
    static bool LooksLikeATemplate(const Data& data) {
        return std::ranges::any_of(data.Entries(), [](const Data& entry) {
            return entry.Key() == "from" || entry.Key() == "children" || Type::Named(entry.Key());
        });
    }

    // An unknown id gives false, since the null check comes before the call.
    static bool IsBundle(const std::string& id) { return GetCosmeticData(id) && GetCosmeticData(id)->IsBundle(); }

    /// Whether opening it could yield `id`, at any depth.
    static bool Yields(const Cosmetic* item, const std::string& id, int depth = 0) {
        // An item that is neither a collection nor a bundle leaves this empty, and so does a null
        // `item`, because `dynamic_cast` of null is null. Either way the answer is false, so an
        // unknown id among the contents ends that branch quietly; the catalogue test looks for
        // such ids separately.
        std::vector<std::string> contents;
        if (const auto* collection = dynamic_cast<const Collection*>(item)) contents = collection->grantedItemIds;
        if (const auto* bundle = dynamic_cast<const Bundle*>(item))
            for (const DropChance& row : bundle->bundleContents) contents.push_back(row.item);
        // The depth limit ends the search when contents form a ring that does not include `id`:
        // with B holding C and C holding B, a search for A would otherwise recurse for ever.
        // Depths 0 to 5 are searched, so an item up to six levels down is found.
        return depth < 6 && std::ranges::any_of(
                                contents,
                                [&](const std::string& inner) {
                                    return inner == id || Yields(GetCosmeticData(inner), id, depth + 1);
                                });
    }
};

TEST_F(AssetsTest, EveryAssetLoads) {
    // Comes first so that it judges the launch by itself, before the loads below can add warnings
    // of their own.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // These are loaded by name, and released again.
    Resources::Load<CostumeSettings>("CostumeSettings_OLD");
    // The returned references are dropped at once. `UnloadedFiles` therefore counts on
    // `Resources::Loaded` still listing these assets afterwards.
    for (const std::string& path : ApplicationSettings::Get().scenes) Resources::Load<Template>(path);
    for (const std::string& path : Resources::List("Beans"))
        if (path.starts_with("Beans/CHAR_")) Resources::Load<Template>(path);
    // These stand ready for a use. An obstacle is checked as it is, even if a variant of it replaces its model.
    for (const std::string& path : Resources::List("Obstacles"))
        if (std::ranges::count(path, '/') == 1) Resources::Load<Template>(path)->Peek();
    for (const char* path : {"Fonts/Shadowed", "Fonts/Underlined"}) Resources::Load<TextStyle>(path);
    for (const std::string& path : Resources::List("Audio/Snapshots")) Resources::Load<MixerSnapshot>(path);
    Resources::TryLoad<Model>("Models/Props/Coin");
    // Building comes before the leftovers are listed, because a file that a template pulls in
    // while being built does count as used.
    CheckLoadedTemplates();

    // What is left can only be a template that waits for a use, or a part of one.
    for (const std::string& path : UnloadedFiles())
        if (LooksLikeATemplate(Resources::ReadData(path))) Log::Guarded([&] { Resources::Load<Template>(path); });
    // The templates just loaded may refer to assets of their own, which have to be pulled in as
    // well before the final listing.
    CheckLoadedTemplates();
    EXPECT_THAT(UnloadedFiles(), IsEmpty()) << "Nothing refers to these";
}

// Gathers the bundles that the game hands out, then checks that each item can be had in some way
// and that the ids which items refer to can be found.
TEST_F(AssetsTest, TheCatalogueHangsTogether) {
    std::vector<std::string> sources{"chest_common", "chest_rare"};
    for (int level = 1; level <= costumeData->maxRewardLevel; ++level)
        sources.push_back(RewardManager::BuildRewardId(level));
    // A goal may have no reward bundle, in which case its id is empty and there is nothing to look
    // up.
    for (const GoalData& goal : GoalManager::settings->goals)
        if (!goal.rewardId.empty()) sources.push_back(goal.rewardId);
    for (const auto& currency : ThemedEventManager::GetEventCurrencysForAllEvents())
        for (const auto& rung : currency->rewards) sources.push_back(rung.reward);
    // `Yields` treats an unknown source as one that gives nothing, so a misspelt id has to be
    // caught here.
    EXPECT_THAT(sources, Each(Truly(IsBundle)));
    // These two must be bundles but are left out of `sources`, so an item found in them alone
    // still fails as one that nothing gives.
    EXPECT_TRUE(IsBundle("coin_01") && IsBundle("coin_02"));

    for (const Cosmetic* item : costumeData->GetAllItems()) {
        SCOPED_TRACE(item->id);
        EXPECT_NE(item->locName, LocIDs::None);
        EXPECT_FALSE(Yields(item, item->id)) << "It contains itself";
        // An item for sale needs a price and must be complete with a single shard. Other items
        // must be reachable from a source, except those owned from the start and bundles, which
        // are containers themselves.
        if (item->unlockType == UnlockTypes::IAP)
            EXPECT_TRUE(item->price > 0 && item->shardsRequired == 1);
        else if (item->unlockType != UnlockTypes::AlwaysOwned && !item->IsBundle())
            EXPECT_TRUE(std::ranges::any_of(sources, [&](const auto& id) {
                return Yields(GetCosmeticData(id), item->id);
            })) << "Nothing gives it";

        if (const auto* bundle = dynamic_cast<const Bundle*>(item)) {
            // A bundle may not grant more items than it has rows: with three rows, `grantedItems`
            // may be at most 3.
            EXPECT_LE(bundle->grantedItems, std::ssize(bundle->bundleContents));
            for (const DropChance& row : bundle->bundleContents) EXPECT_TRUE(GetCosmeticData(row.item)) << row.item;
        }
    }
    for (const Collection& collection : costumeData->collections)
        for (const std::string& id : collection.grantedItemIds) EXPECT_TRUE(GetCosmeticData(id)) << id;
    // The id is looked up as a `Bean`, not merely as some cosmetic.
    for (const Costume& costume : costumeData->costumes)
        EXPECT_TRUE(GetCosmeticData<Bean>(costume.beanId)) << costume.id;
    for (const Bean& bean : costumeData->beans)
        for (const std::string& id : bean.otherBeansNotToSpawn) EXPECT_TRUE(GetCosmeticData<Bean>(id)) << id;
    // Ids listed in the old settings must still be found by today's lookup.
    for (const std::string& id : Resources::Load<CostumeSettings>("CostumeSettings_OLD")->GetAllUniqueItemIDs())
        EXPECT_TRUE(GetCosmeticData(id)) << id;
}

TEST_F(AssetsTest, EveryCostumeThatHasANameIsInTheCatalogue) {
    // Works from the text names towards the catalogue: a name with either prefix must belong to
    // some costume. A costume whose text is named differently goes unnoticed here.
    for (const auto& [value, name] : EnumMembers<LocIDs>())
        if (name.starts_with("Costume_") || name.starts_with("Easter_Costume"))
            EXPECT_THAT(costumeData->costumes, Contains(testing::Field(&Cosmetic::locName, LocIDs(value)))) << name;
}

TEST_F(AssetsTest, EverythingIsSizedForFiveRacers) {
    // Four bots and the player make five. Each bot needs a skill, so there must be at least four,
    // and each finishing place needs its own payout, so there must be exactly five.
    EXPECT_EQ(ManagersMaster::BotManager()->initialNumberOfBots, 4);
    EXPECT_GE(ManagersMaster::BotManager()->skills.size(), 4u);
    EXPECT_EQ(InventoryManager::currencySettings->placementCoins.size(), 5u);
    for (const Ref<UI_Matchmaking> lobby : Scene::FindAll<UI_Matchmaking>()) EXPECT_EQ(lobby->playersRequired, 5);
}

TEST_F(AssetsTest, EveryLeagueHasRaces) {
    // `Each` holds for an empty list, so emptiness has to be ruled out separately.
    EXPECT_THAT(ManagersMaster::LeagueManager()->racesPerLeague, AllOf(Not(IsEmpty()), Each(Gt(0))));
}

TEST_F(AssetsTest, ChestsWaitAndAdvertLocksClearThemselves) {
    using Timer = CountdownManager::CountdownManagementData;
    // The two kinds of timer have opposite flags. A chest's own countdown is active all the time
    // and does not complete by itself; its advert lock is the reverse. Both need a duration above
    // zero.
    const auto timer = [](CountdownIds id, bool isChest) {
        return Contains(AllOf(testing::Field(&Timer::id, id), testing::Field(&Timer::duration, Gt(0)),
                              testing::Field(&Timer::alwaysActive, isChest),
                              testing::Field(&Timer::autoComplete, !isChest)));
    };
    for (const Chest& chest : costumeData->chests)
        EXPECT_THAT(ManagersMaster::CountdownManager()->selfManagedTimers,
                    AllOf(timer(chest.countdownId, true), timer(chest.adResetCountdownId, false)));
}

TEST_F(AssetsTest, GoalsAreDefinedReachableAndHaveSlots) {
    const GoalSettings& settings = *GoalManager::settings;
    // The dictionary keeps one entry per id, so two goals sharing an id would leave it smaller
    // than the list.
    EXPECT_EQ(settings.goalsDict.size(), settings.goals.size()) << "An id is used twice";

    int slots = 0;
    std::set<GoalTypes> usualTypes;
    for (const AssetRef<GoalRotationData>& rotation : settings.rotations) {
        slots += rotation->concurrentGoals;
        for (const std::string& id : rotation->goals) {
            const GoalData* goal = GoalManager::GetGoalData(id);
            // An assertion rather than an expectation, because the lines after it dereference
            // `goal`.
            ASSERT_TRUE(goal) << id;
            EXPECT_TRUE(goal->reqValue > 0 && goal->description != LocIDs::None && goal->icon) << id;
            // Types found only in rotations that are off by default do not count as usual, so a
            // type used by such a rotation alone fails the check below.
            if (rotation->enabledByDefault) usualTypes.insert(goal->type);
        }
    }
    using enum GoalTypes;
    const std::set neverReported{NONE, WinTrackBean, WinTrackDance, UsedBooster, ConsecutiveNearMiss};
    // Comparing two booleans with NE demands that exactly one is true. A type is either used by a
    // default rotation or listed in `neverReported`; a new `GoalTypes` value must join one side or
    // this fails.
    for (const GoalTypes type : EnumValues<GoalTypes>())
        EXPECT_NE(usualTypes.contains(type), neverReported.contains(type)) << EnumName(type);
    // Covers goals that no rotation mentions, which the loop above does not reach.
    for (const GoalData& goal : settings.goals) EXPECT_FALSE(neverReported.contains(goal.type)) << goal.goalId;

    const auto& unlocks = costumeData->GoalSlotUnlocks;
    // One slot needs no unlocking, so row 0 brings the total to 2 and row 1 to 3. If the rotations
    // together run four goals, three rows are enough.
    EXPECT_GE(std::ssize(unlocks), slots - 1);
    EXPECT_TRUE(std::ranges::is_sorted(unlocks, {}, &GoalSlotUnlockRewards::UnlockLevel));
    for (int row = 0; row < std::ssize(unlocks); ++row) EXPECT_EQ(unlocks[row].TotalGoalSlots, row + 2);
}

TEST_F(AssetsTest, EventsPayCoinsAndTheirGoalsReachTheTopOfTheirLadders) {
    using namespace ThemedEventManager;
    for (const ThemedEventTypes event : kThemedEvents) {
        SCOPED_TRACE(EnumName(event));
        EXPECT_TRUE(settings->eventDates.Has(event));
        EXPECT_GT(GetCoinMultiplierForEvent(event), 0);
        for (const std::string& id : GetCostumesForEvent(event)) EXPECT_TRUE(GetCosmeticData<Costume>(id)) << id;
        for (const std::string& id : GetDancesForEvent(event)) EXPECT_TRUE(GetCosmeticData<Dance>(id)) << id;

        // Adds up what claiming each goal of the event once would pay, kept apart by currency.
        CurrencyCollection paid;
        for (const GoalRotations rotation : GetGoalsForEvent(event))
            for (const std::string& id : GoalManager::GetGoalRotationData(rotation)->goals)
                paid.AddCurrency(GoalManager::GetGoalData(id)->claimCurrency,
                                 GoalManager::GetGoalData(id)->currencyAmount);
        for (const auto& ladder : GetEventCurrencysForEvent(event)) {
            // Looks for a rung that is not below the next one; reaching the end means that the
            // amounts rise strictly. Rungs of 10, 20, 20 would fail at the second.
            EXPECT_EQ(std::ranges::adjacent_find(ladder->rewards, std::greater_equal(), &ValueRewardPair::amount),
                      ladder->rewards.end());
            // Equality, not a minimum: the goals must pay exactly what the ladder asks for, with
            // nothing missing and nothing left over.
            EXPECT_EQ(paid.GetCurrency(ladder->currencyType), GetMaximumCurrencyRewardAmount(ladder->currencyType));
            EXPECT_THAT(FlyoutManager::instance->templates,
                        Contains(Field(&FlyoutManager::FlyoutTemplates::type, ladder->currencyType)))
                << "its currency needs a flyout";
        }
    }
}

TEST_F(AssetsTest, TrainingCostsSomethingRaisesEveryStatAndIsAffordableWhenItUnlocks) {
    using namespace UpgradeManager;
    for (int bought = 0; bought <= GetMaxSublevelTotal(); ++bought) EXPECT_GE(GetSublevelCost(bought), 1);

    // Takes the racer to full training, so that the checks by name below see the largest effect.
    SetSublevel("Champion", GetMaxSublevelTotal());
    for (const UpgradeTypes stat : EnumValues<UpgradeTypes>()) {
        if (stat == UpgradeTypes::None || stat == UpgradeTypes::Count) continue;
        EXPECT_EQ(GetStatMultiplier(stat, 0), 1) << EnumName(stat);
        // Not equal rather than greater, since a multiplier below 1 can be the improvement, as
        // with one that scales a respawn time.
        EXPECT_NE(GetStatMultiplier(stat, "Champion"), 1) << EnumName(stat);
    }
    const Character& racer = Resources::Load<Template>("Racers/Racer")->Peek().Get<Character>();
    // Even a fully trained racer must take longer than 1 to come back.
    EXPECT_GT(racer.instantDeathRespawnTime * GetStatMultiplier(UpgradeTypes::Recovery, "Champion"), 1);

    // Even after spending every coin on the way, the prize for the last race before it and that race's finishes do.
    constexpr int kRaceThatUnlocksTraining = 7;
    RewardManager::GiveRaceRewards(kRaceThatUnlocksTraining - 1, kRaceThatUnlocksTraining);
    const std::vector<int>& payouts = InventoryManager::currencySettings->placementCoins;
    // One payout for each of the places at indices 3 down to 0; the fifth is left out. With
    // payouts of 50, 40, 30, 20 and 10 and a multiplier of 2, this comes to 280.
    const int scrapedThrough = (payouts[3] + payouts[2] + payouts[1] + payouts[0]) * Helpers::GetTotalCoinMultiplier();
    // The balance is read after the rewards have been given, so it includes them. The count starts
    // from 0 sublevels bought and must cover the whole first milestone.
    EXPECT_GE(GetNumAffordableSublevels(InventoryManager::GetActualCurrency(CurrencyTypes::Coins) + scrapedThrough, 0),
              GetSublevelsInMilestone(1));
}

}  // namespace
