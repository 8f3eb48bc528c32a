#pragma once

#include "core/Curve.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "progression/training/UpgradeTypes.h"

#include <set>

class Bot;
class Template;

/// Makes the bots, dresses them for each race, takes one out each round, and keeps their difficulty.
class BotManager final : public Component {
public:
    struct SkillData {
        UpgradeTypes type = UpgradeTypes::None;
        float skillLevel = 1;  ///< Multiplies that stat.

        static void Describe(Fields<SkillData>& fields);
    };
    using SkillsArray = std::vector<SkillData>;

    int initialNumberOfBots = 0;  ///< Also the number of rounds in a race.
    AssetRef<Template> botTemplate;
    Curve botStatLevel;  ///< The bots' training, by race number.
    float difficultyIncreasePerWin = 0;
    std::vector<float> difficultyDecreasePerConsecutiveLoss;  ///< By earlier losses; the last one repeats.
    std::vector<SkillsArray> skills;                          ///< By bot index.

    float difficulty = 0;
    std::set<int> eliminatedBots;

    static void Describe(Fields<BotManager>& fields);

    void Init();
    int BotsCount() const { return std::max<int>(initialNumberOfBots, bots.size()); }
    /// Makes the bot if it does not exist yet.
    Bot& GetBotAtIndex(int index);
    /// Null when no bot holds it.
    Bot* GetBotAtPlacement(int placement) const;

    /// New beans, costumes, dances, names and skills.
    void RollNewBots();
    /// Puts every bot that is still in the race on its start.
    void OnLevelSpawned();
    /// Takes out the bot that lost the round.
    void NextRound();
    void RemoveBot(const Bot& bot);
    /// Brings every eliminated bot back.
    void ResetRace();
    void DisableAllBots();

    void OnStartNewRace() {}
    /// The player won: the bots get better.
    void OnRaceCompleted();
    /// The player is out: unless that was further than ever, the bots get worse.
    void OnRaceLost();

private:
    Bot& MakeBot() const;
    void RollBot(int index);
    void SetDifficulty(float value);

    std::vector<Ref<Bot>> bots;
    bool initialised = false;
};
