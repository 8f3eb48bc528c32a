#pragma once

#include "engine/resources/Resources.h"
#include "events/ThemedEventTypes.h"
#include "progression/catalogue/CurrencyTypes.h"
#include "progression/goals/GoalTypes.h"
#include "ui/localisation/LocIDProperty.h"

#include <map>

class Sprite;
class Template;

/// The definition of one goal.
struct GoalData {
    std::string goalId;
    int goalOrder = 0;                    ///< Its number among the goals of its type, by which old saves knew it.
    std::vector<std::string> substrings;  ///< For the description. Unless given, the one is `reqValue`.
    GoalTypes type = GoalTypes::NONE;
    ThemedEventTypes eventTypeModifier = ThemedEventTypes::Default;
    AssetRef<Sprite> icon;
    LocIDs name = LocIDs::None, description = LocIDs::None, flavourText = LocIDs::None;
    LocIDProperty actionCalloutText;
    SessionSettings sessionSetting = SessionSettings::Lifetime;
    float reqValue = 1;
    CurrencyTypes claimCurrency = CurrencyTypes::Coins;
    int currencyAmount = 100;
    bool skippable = false;
    int skipCoinCost = 0;
    bool rushable = false;
    std::string rewardId;  ///< The bundle of the chest claim; may be empty.
    float openTime = 0;    ///< Minutes from the coin claim to the chest claim.

    static void Describe(Fields<GoalData>& fields);
};

/// Goals that are started one after another, in a few slots.
class GoalRotationData final : public Asset {
public:
    GoalRotations rotation = GoalRotations::Default;
    AssetRef<Template> goalEntryTemplate, goalEntryMatchmakingTemplate, goalEntryPregameTemplate;
    bool enabledByDefault = false;
    std::vector<std::string> goals;
    int concurrentGoals = 3;

    static void Describe(Fields<GoalRotationData>& fields);
};

/// "GoalSettings". In data, a goal may be `like` some of the file's `presets`, and says only how it differs.
class GoalSettings final : public Asset {
public:
    float rushCostPerMinute = 50;
    std::vector<GoalData> goals;
    std::vector<AssetRef<GoalRotationData>> rotations;
    std::map<std::string, const GoalData*> goalsDict;
    std::map<GoalRotations, const GoalRotationData*> rotationsDict;

    static void Describe(Fields<GoalSettings>& fields);
    void ReadData(const Data& data) override;

    void FillDictionaries();
};
