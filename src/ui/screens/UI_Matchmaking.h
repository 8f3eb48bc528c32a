#pragma once

#include "engine/resources/Resources.h"
#include "foundation/InstanceId.h"
#include "progression/goals/GoalTypes.h"
#include "ui/panels/Panel.h"

class GoalEntry;
class Slider;
class Template;
class Text;

/// The lobby. The bots are rolled at once and then "join" one by one, while the player's goals take turns on a card.
class UI_Matchmaking final : public Panel {
public:
    enum class States { FindingPlayers, PreCountdown };

    struct GoalEntryTemplates {
        GoalRotations GoalRotation = GoalRotations::Default;
        AssetRef<::Template> Template;

        static void Describe(Fields<GoalEntryTemplates>& fields);
    };

    int playersRequired = 0;  ///< The player included.
    // Seconds before the first bot, and between the others.
    float initalPlayerWait = 1.3f;
    float minFindPlayerTime = 0;
    float maxFindPlayerTime = 0;
    Ref<SceneObject> goalsRoot;
    Ref<Text> playerCountText;
    Ref<Slider> sliderPlayerCount;
    Ref<Animator> goalAnimator;  ///< Its AnimNotify's "SwapGoalsAcross" changes the card.
    Ref<SceneObject> goalEntryRoot;
    Ref<SceneObject> goalsTextObject;
    Ref<Text> goalsText;
    Ref<SceneObject> tip;  ///< How to run, in the carousel's place before the first race.
    std::vector<GoalEntryTemplates> goalTemplates;
    Bindings onLobbyFull;

    static void Describe(Fields<UI_Matchmaking>& fields);

    void OnCreated() override;
    void Tick() override;

private:
    void EnablePanel() override;
    void SetState(States newState);
    float stateTime() const { return Time::Now() - changeStateTime; }
    void ShowPlayerCount();
    void LetNextBotJoin();
    static void StartRace();
    void ChangeGoal();

    Ref<GoalEntry> goalEntry;
    int numPlayers = 1;
    float timeOfNextPlayerJoin = 0;  ///< On the clock of stateTime.
    float changeStateTime = 0;
    States state = States::FindingPlayers;
    int goalIndex = 0;
    Subscription goalsNotify;
    std::vector<InstanceId> goals;
};
