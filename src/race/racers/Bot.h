#pragma once

#include "race/bean/Character.h"
#include "race/racers/BotManager.h"
#include "race/stages/Level.h"

#include <map>

struct RayHit;

/// A bean that follows its path, leans toward whoever is just ahead, shies from obstacles, and is tied to the player
/// by a rubber band.
class Bot final : public Character {
public:
    float distanceBackwardsForDuplicateSpawn = 2;
    float aggressionMinValue = 0, aggressionMaxValue = 0;
    float updateTargetFrequency = 0.3f;  ///< Seconds between choices of whom to go for.
    float wallAvoidanceCheckDistance = 3;
    float wallAvoidanceStrength = 2;
    float wallAvoidanceHeight = 0.5f;
    float wallAvoidanceRadius = 0.5f;
    float wallAvoidanceSideCheckAngle = 15;
    float extraDifficultyForMultiplayerRace = 3;  ///< For the first bot, in every round but the final.
    float minAvoidanceForwardMovement = 0.5f;

    // Speed and wariness are each the sum of a term by the lead over the player, in metres, and one by difficulty.
    AssetRef<SavedAnimCurve> rubberBandSpeed, rubberBandAvoidance;
    AssetRef<SavedAnimCurve> difficultySpeed, difficultyAvoidance;

    int botIndex = 0;
    bool debugStopped = false;

    static void Describe(Fields<Bot>& fields);

    /// Takes the start and the path of this index on the stage in play.
    void LevelStart(int index);
    void SetSkills(std::span<const BotManager::SkillData> skillSet, int sublevel);
    void RemoveFromGame();
    void ReaddToGame();

    bool isPlayer() const override { return false; }
    void OnCreated() override;
    void OnActivated() override;
    void Reset(bool toRespawnPoint, bool playAnim) override;
    void OnReachFinish(bool isPodium) override;
    void Tick() override;
    Vec2 GetTargetDirection(float& length) override;
    void PhysicsTick() override;
    float GetUpgradeMultiplier(UpgradeTypes type) const override;
    void Die(SceneObject* source, DeathReason reason, const DeathSettings& settings) override;
    void ExitRagdollComplete() override;

private:
    Routine KeepChoosingTargets();
    Character* NearestRacerAhead() const;
    float LeadOverPlayer() const;
    Vec3 NextWaypoint() const;
    Vec2 AvoidObstacles(Vec2 steering, Vec3 heading) const;
    Vec2 AvoidWalls(Vec2 steering, Vec3 heading) const;
    std::optional<RayHit> Probe(Vec3 direction, int layers) const;
    Vec2 ShyFrom(const RayHit& hit, Vec2 steering, float weight) const;
    Vec3 stuckCheckStart() const { return position + kUp * wallAvoidanceHeight; }
    void DanceAtRandom();

    AIPath path;
    int currentPathIndex = 1;
    Ref<Character> aggressionTarget;
    RoutineHandle choosingTargets;
    float aggressionValue = 0;
    float difficultySpeedValue = 0, difficultyAvoidanceValue = 0;
    Quat leftAICheck = kNoRotation, rightAICheck = kNoRotation;
    BotManager::SkillData defaultSkillData;
    std::map<UpgradeTypes, BotManager::SkillData> skills;
};
