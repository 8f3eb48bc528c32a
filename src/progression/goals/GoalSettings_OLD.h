// Goals as releases before 1.7 defined them: a ladder of levels for each type.
#pragma once

#include "core/DateTime.h"
#include "progression/goals/GoalSettings.h"

struct Goal_OLD {
    // Holds the player's progress on a level (`value`, `complete`, `claimed` and the opening
    // times) side by side with the level's definition.
    struct GoalRequirements {
        float value = 0;
        bool complete = false;
        ClaimedLevel claimed = ClaimedLevel::None;
        DateTime openEndTime, openStartTime;
        std::vector<std::string> substrings;
        // Starts at 0, whereas GoalData starts it at 1, so a level that is not filled in differs
        // from a default goal.
        float reqValue = 0;
        int coins = 100;
        std::string rewardId;
        float openTime = 0;
    };

    std::string elementName;
    GoalTypes type = GoalTypes::NONE;
    AssetRef<Sprite> icon;
    LocIDs name = LocIDs::None, description = LocIDs::None;
    LocIDProperty actionCalloutText;
    SessionSettings sessionSetting = SessionSettings::Lifetime;
    std::vector<GoalRequirements> levels;
};

struct GoalSettings_OLD {
    std::vector<Goal_OLD> goals;
};
