#pragma once

#include "race/bean/Character.h"

#include <map>

/// The bean that the finger steers.
class Player final : public Character {
public:
    Ref<SceneObject> directionIndicator;
    AssetRef<SavedAnimCurve> antiStuckCurve;  ///< Scales the forward push by the seconds spent getting nowhere.
    float lastRaceLevelProportionToShowAt = 0.667f;
    float adSpeedMultiplier = 1;
    float adSpeedDuration = 0;  ///< Seconds from the start of the round.
    float timeInLastToShowEliminationScreen = 1;
    float controlAfterEndTime = 0.4f;  ///< Seconds from the finish to the end-of-round screen.
    float indicatorMaxDistance = 0;

    // This round's tallies, for the telemetry.
    int coinsCollectedThisRound = 0;
    int botCoinsCollectedThisRound = 0;
    int timesPushedBot = 0;
    int timesBotPushed = 0;
    std::map<RagdollReason, int> ragdollReasons;

    static void Describe(Fields<Player>& fields);

    /// Puts on what is equipped.
    void RefreshCosmetics();
    /// An advert's reward. It is given during the countdown, and ends early at a death.
    void GiveSpeedBoost();
    void ToggleDirectionIndicator(bool enabled);
    static void PlayStunEffect(RagdollReason reason);
    static void PlayDeathEffect(DeathReason reason);

    bool isPlayer() const override { return true; }
    float typeSpecificSpeedMultiplier() const override;
    void Reset(bool toRespawnPoint, bool playAnim) override;
    void OnReachFinish(bool isPodium) override;
    void Tick() override;
    void OnCharacterLeftGround() override;
    void OnCharacterLandedOnGround() override;
    Vec2 GetTargetDirection(float& length) override;
    void Die(SceneObject* source, DeathReason reason, const DeathSettings& settings) override;
    void Stun(bool ignoresCooldown, RagdollReason reason, Vec3 force, std::optional<Vec3> upperBodyForce) override;
    void ShovedCharacter(Character& character) override;
    bool EnterRagdoll(bool ignoresCooldown, Vec3 force, std::optional<Vec3> upperBodyForce, bool death,
                      std::optional<float> timeToStandUpFromRagdoll) override;
    void ExitRagdollComplete() override;
    void TouchedObstacle() override;

private:
    bool IsPastTheEnd() const { return hasFinished && Time::Now() > finishTime + controlAfterEndTime; }
    Vec2 ForceForwards(Vec2 stick);
    void PointIndicator(Vec2 direction);
    void EndSpeedBoost();
    void PayOut();
    void Dance();

    float stuckTime = 0;
    bool hasAdSpeedMultiplier = false;
    bool directionIndicatorEnabled = true;
    float inLastStartTime = -1;
    float finishTime = -1;  ///< -1 unless a payout is on its way.
};
