/*
 * Carries a bot through a race on top of the shared Character behaviour. BotManager gives it
 * skills, then calls Reset and LevelStart for each stage. From then on Tick advances it along its
 * waypoints, and PhysicsTick sets its rubber band before the base step. Steering and the choice of
 * targets read the same path index, difficulty values and aggression.
 */
#include "race/racers/Bot.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"
#include "foundation/ManagersMaster.h"
#include "foundation/SavedAnimCurve.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/training/UpgradeComponent.h"
#include "race/GameManager.h"
#include "race/racers/PlayerDisplayManager.h"
#include "race/stages/LevelManager.h"

REGISTER_TYPE(Bot);

void Bot::Describe(Fields<Bot>& fields) {
    fields.Inherit<Character>();
    FIELDS(distanceBackwardsForDuplicateSpawn, aggressionMinValue, aggressionMaxValue, updateTargetFrequency,
           wallAvoidanceCheckDistance, wallAvoidanceStrength, wallAvoidanceHeight, wallAvoidanceRadius,
           wallAvoidanceSideCheckAngle, extraDifficultyForMultiplayerRace, minAvoidanceForwardMovement, rubberBandSpeed,
           rubberBandAvoidance, difficultySpeed, difficultyAvoidance);
}

void Bot::OnCreated() {
    Character::OnCreated();
    aggressionValue = Random.Range(aggressionMinValue, aggressionMaxValue);
    // The side probes are turned about the vertical once here, and later applied to whatever the
    // heading is.
    leftAICheck = AngleAxis(-wallAvoidanceSideCheckAngle, kUp);
    rightAICheck = AngleAxis(wallAvoidanceSideCheckAngle, kUp);
}

void Bot::OnActivated() {
    // It is still running if only the component was switched off, as on a javelin.
    if (!choosingTargets.IsRunning()) choosingTargets = StartRoutine(KeepChoosingTargets());
}

void Bot::SetSkills(std::span<const BotManager::SkillData> skillSet, int sublevel) {
    skills.clear();
    for (const BotManager::SkillData& skill : skillSet) skills[skill.type] = skill;
    // The slot name is built from botIndex, so that has to be set first; GetBotAtIndex does it
    // before RollBot calls this.
    upgradeComponent->SetSlot(fmt::format("Bot{}", botIndex));
    upgradeComponent->SetSublevel(sublevel);
}

float Bot::GetUpgradeMultiplier(UpgradeTypes type) const {
    const auto skill = skills.find(type);
    // A stat without a skill entry falls back to level 1, which leaves the base multiplier as it
    // is.
    return Character::GetUpgradeMultiplier(type) *
           (skill == skills.end() ? defaultSkillData : skill->second).skillLevel;
}

void Bot::LevelStart(int index) {
    const Level& stage = *ManagersMaster::LevelManager()->spawnedLevel;
    path = stage.paths.at(index % stage.paths.size());

    // Bots beyond the number of starts line up in rows behind them. With 4 starts and a distance
    // of 2, index 5 takes start 1 in row 1, 2 metres back.
    const int row = index / stage.botStarts.size();
    spawnPosition = stage.botStarts[index % stage.botStarts.size()]->Position() -
                    kForward * (row * distanceBackwardsForDuplicateSpawn);
    SetToPosition(spawnPosition, false);

    const bool isRival = index == 0 && GameManager::numberOfPlayers() >= 3;
    const float difficulty =
        ManagersMaster::BotManager()->difficulty + (isRival ? extraDifficultyForMultiplayerRace : 0);
    // Difficulty is sampled here, so a later change to it reaches the bot at its next LevelStart.
    difficultySpeedValue = difficultySpeed->Evaluate(difficulty);
    difficultyAvoidanceValue = difficultyAvoidance->Evaluate(difficulty);
}

void Bot::RemoveFromGame() {
    std::erase(activeCharacters, Ref<Character>(this));
    Owner().SetActive(false);
    placement = GameManager::eliminationPlacement();
}

void Bot::ReaddToGame() {
    // There is no check for duplicates, so this must be paired with an earlier RemoveFromGame.
    activeCharacters.push_back(this);
    Owner().SetActive(true);
}

void Bot::Reset(bool toRespawnPoint, bool playAnim) {
    Character::Reset(toRespawnPoint, playAnim);
    currentPathIndex = 1;
    ManagersMaster::PlayerDisplayManager()->ForceUpdatePosition();
    ManagersMaster::PlayerDisplayManager()->ToggleBotDisplay(botIndex, true);
}

void Bot::Tick() {
    if (!GameManager::shouldUpdateGame() || state == State::Podium) return;
    Character::Tick();
    // Only z counts, so a waypoint passed far to the side is still passed. At most one is ticked
    // off per call, and past the last one NextWaypoint turns to the finish line.
    if (currentPathIndex < std::ssize(path.path) && position.z > NextWaypoint().z) ++currentPathIndex;
}

void Bot::PhysicsTick() {
    // The two terms are added: 1 by difficulty and -0.2 by lead give 0.8.
    rubberBandSpeedMultiplier = difficultySpeedValue + rubberBandSpeed->Evaluate(LeadOverPlayer());
    Character::PhysicsTick();
}

void Bot::OnReachFinish(bool) {
    Character::OnReachFinish(false);
    DanceAtRandom();
}

void Bot::ExitRagdollComplete() {
    Character::ExitRagdollComplete();
    // Going limp interrupts the dance of a bot that has finished, so it picks a new one on getting
    // up.
    if (hasFinished) DanceAtRandom();
}

void Bot::DanceAtRandom() { animator->SetTrigger(Random.Pick(InventoryManager::costumeData->dances).animTrigger); }

void Bot::Die(SceneObject* source, DeathReason reason, const DeathSettings& settings) {
    Character::Die(source, reason, settings);
    // The base call need not leave the bot dead, as a finished bean only goes limp; its display
    // then stays.
    if (state == State::Dead) ManagersMaster::PlayerDisplayManager()->ToggleBotDisplay(botIndex, false);
}
