#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

#include <optional>

class Animator;
class ArmSolver;
class CapsuleCollider;
class CharacterArt;
class InterpolatedTransform;
class MaterialFlash;
class PlayerCannon;
class RagdollHelper;
class Rigidbody;
class SavedAnimCurve;
class SpeedPad;
class UpgradeComponent;
struct Bean;
struct Costume;
struct Dance;
enum class UpgradeTypes;

/// A racing bean: a capsule that physics moves, and a model whose limbs are a ragdoll. The player and the bots add the
/// steering. Times are game seconds, and "ahead" is toward +z. Racers/Racer holds the tuning.
class Character : public Component {
public:
    enum class State { Alive, Stunned, ExitingStunned, Dead, Podium, Cannon };
    enum class ShoveState { NotShoving, Shoving, OnCooldown };
    enum class RagdollReason { ForceBuildup, Pushed, RagdollTrigger, Javelin, SideOfSpears, BouncePad, Falling, Debug };
    enum class DeathReason { OutOfBounds, Crushed, Spiked, Cut, Javelined };

    /// How one kind of death plays out.
    struct DeathSettings {
        Vec3 force{0};  ///< An impulse on each limb.
        bool ragdoll = false;
        bool instantRecovery = false;  ///< Back after `respawnTime`, rather than `instantDeathRespawnTime`.
        bool forceResetRagdollOnRespawn = false;
    };

    static inline std::vector<Ref<Character>> instances;
    /// The beans of this round, as the last full sort left them.
    static inline std::vector<Ref<Character>> activeCharacters;

    Ref<SceneObject> artContainer;  ///< Shown, hidden and turned as a whole.
    Ref<SceneObject> beanParent;    ///< Holds the model.
    Ref<SceneObject> respawnPoint;  ///< Without one, a bean comes back at its start.

    // Running.
    AssetRef<SavedAnimCurve> speedCurve;  ///< The speed that it strives for, divided by the step, over `timeMoving`.
    float nonPhysicsSpeed = 7;
    float speedPercentToProgressSpeedCurve = 0.8f;  ///< The input length above which `timeMoving` grows.
    float maxSpeed = 0;
    float moveDirLerpSpeed = 0.5f;        ///< The share of a turn made in each step.
    float postImpactForceMultiplier = 1;  ///< On push and top speed, for a moment after any impact.
    float postImpactAdditionalForceDuration = 0;
    float maxArtRotationSpeed = 5;
    float lockedForwardsMaxHorizontalMovement = 0;
    float wallSlideForce = 10;

    // Falling.
    float extraGravityForce = 10;  ///< Newtons, divided by the step.
    float inAirSpeedMultiplier = 0.2f;
    float fallCheckDistance = 0;    ///< How much further the probe for ground reaches when it gets up.
    float fallRagdollDuration = 0;  ///< The time in the air after which it goes limp.
    float minYBeforeDeath = -20;

    // Stuns. Launches are impulses on each limb.
    float ragdollDuration = 0.5f;  ///< Counted only while it lies on the ground.
    float getUpFromRagdollDuration = 0.5f;
    float ragdollInAirRaycastLength = 0.5f;
    float maximumRagdollDuration = 5;
    float forceBasedRagdollCooldown = 2;
    float successiveRagdollTimeReductionMultiplier = 0.5f;
    float impactRecoveryTimeModifier = 0.1f;  ///< More time on the ground for each m/s at which it lands.
    float lowestRagdollTimeReductionMultiplier = 0.1f;
    float successiveRagdollDetectionTime = 1.5f;
    Vec3 additionalForwardRagdollForce{0, -100, 350};
    float forceBasedRagdollRequiredForce = 0;
    float forceBasedRagdollForceDecayRate = 0;
    float onTrippableRagdollCollisionEnterForceBuildupMultiplier = 1;
    float onTrippableRagdollCollisionStayForceBuildupMultiplier = 1.5f;
    float onCollisionEnterForceBuildupMultiplier = 0;
    float onCollisionStayForceBuildupMultiplier = 0;
    float forceBasedRagdollConveyorImmunityDuration = 1;
    float forceBasedRagdollLaunch = 0;
    float tagBasedRagdollLaunch = 0;
    float fallDeathLaunchForce = 0;
    bool logStunReasons = false;

    // Shoving.
    float pushVPlayersLaunchForce = 0;
    float pushVBotsLaunchForce = 0;
    float shoveRadius = 0.75f;
    float shoveEntryDuration = 0.15f;
    float shoveExitDuration = 0.75f;
    float shoveCooldown = 1.5f;
    float shovePostStunnedCooldown = 0.75f;
    float shoveMatchStartDelay = 2;

    // Respawning, and coins.
    float blockedRespawnBackCheckDistance = 1.5f;
    float respawnTime = 0;
    float instantDeathRespawnTime = 0;  ///< Keep it above the second for which a cut bean's halves fly.
    float magnetRadius = 10;
    float magnetFalloff = 0.5f;

    // Its neighbours on the root.
    Ref<MaterialFlash> materialFlash;
    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> collider;
    Ref<UpgradeComponent> upgradeComponent;
    Ref<InterpolatedTransform> interpolation;

    // What it wears, and the parts of its model.
    const Bean* bean = nullptr;
    const Costume* costume = nullptr;
    const Dance* dance = nullptr;
    Ref<SceneObject> art, ragdollJoints;
    Ref<Animator> animator;
    Ref<RagdollHelper> ragdollHelper;
    Ref<CharacterArt> characterArt;
    std::vector<Ref<Collider>> ragdollColliders;
    Ref<Collider> trippableRagdollCollider, disableKinematicCollider;

    // Where it stands in the round.
    State state = State::Alive;
    int placement = 0;  ///< 0 is first.
    bool hasFinished = false;
    Vec3 position{0};  ///< As of its last step. It stays behind while the bean tumbles.
    Vec3 spawnPosition{0};
    Vec3 artPosition{0};
    Quat artRotation = kNoRotation;
    std::function<void()> onRespawn;  ///< Called once, when it next comes back or its round ends.
    DeathSettings defaultDeath, cutterDeath, crusherDeath;

    // How it is moving. Directions are (x, z).
    Vec2 targetDirection{0}, moveDir{0};
    float timeMoving = 0;
    float stride = 0;  ///< The share of its running clip at which it sets off, and of its breathing where it is put.
    bool isPlayingRunAnim = false;
    Ref<SpeedPad> currentSpeedPad;
    float currentSpeedPadMultiplier = 1;
    float lastSpeedPadDeaccelerationRate = 0;
    float rubberBandSpeedMultiplier = 1;
    bool isOnConveyor = false;
    float beltSpeed = 0;  ///< Of the belt it is on, which its top speed gains.
    int yConstraintTriggersEntered = 0;
    bool atLeastOneFrameOnGround = false;
    bool falling = false;
    float fallStartTime = -1;

    // How it has been knocked about.
    float forceBuildup = 0;
    float timeSinceLastRagdoll = 0;
    bool dazed = false;  ///< Its last stun knocked it down, rather than launched it or let it fall.
    int successiveRagdollCount = 0;
    float ragdollEndTime = -1;  ///< The time on the ground that is left.
    float ragdollCooldownEndTime = -1;
    float postImpactAdditionalForceEndTime = -1;
    float forceBasedRagdollConveyorImmunityEndTime = -1;
    ShoveState shoveState = ShoveState::NotShoving;

    static void Describe(Fields<Character>& fields);

    virtual bool isPlayer() const { return false; }
    virtual float typeSpecificSpeedMultiplier() const { return 1; }

    // Character.cpp: life and placements.

    void OnCreated() override;
    void OnDestroyed() override;
    /// Stands it up, whole and alive, at its start or its respawn point.
    virtual void Reset(bool toRespawnPoint, bool playAnim);
    /// For the end of a round, before its stage goes: cancels whatever is happening to any bean, in play or not, and
    /// takes each back from whatever carries it.
    static void RecallAll();
    void SetToPosition(Vec3 newPosition, bool forceUpdateCamera);
    /// Fixes its waits for the round, by its training.
    void OnRaceStarted();
    virtual void OnReachFinish(bool isPodium);
    void SetOnPodium(bool onPodium, Vec3 scale);
    static void UpdateAllPlacements();

    void ToggleRagdollColliders(bool active);
    void ToggleGameplayColliders(bool active);
    virtual float GetUpgradeMultiplier(UpgradeTypes type) const;
    void SetUpgradeLevel(UpgradeTypes type, int level);
    /// 0..1: how strongly it draws a coin at that place.
    float GetCoinMagnetAttenuation(Vec3 magnetPosition) const;

    // CharacterCosmetics.cpp

    void SetupCosmetics(const std::string& beanId, const std::string& costumeId, const std::string& danceId);
    void SetArt(const std::string& beanId);
    void SetCostume(const std::string& costumeId);
    void SetDance(const std::string& danceId);
    /// Shows its looks in a slot of the menu's preview.
    void ShowOn3DUI(int index) const;

    // CharacterMovement.cpp

    void Tick() override;
    void PhysicsTick() override;
    /// Where it wants to go, and in `length`, 0..1, how much.
    virtual Vec2 GetTargetDirection(float& length);
    virtual void OnCharacterLeftGround();
    virtual void OnCharacterLandedOnGround();
    /// False on entering a zone in which beans may rise and sink, true on leaving it.
    void SetShouldHaveYConstraint(bool frozen);
    /// None ends the boost.
    void ToggleSpeedPad(Ref<SpeedPad> pad);
    void ToggleConveyorPad(bool onConveyor, float speed = 0);
    static void TogglePhysicsBasedMovement(bool physicsBased);

    // CharacterContacts.cpp

    void OnContactEnter(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneStay(Collider& other) override;
    /// Enough impacts in a short time knock it over.
    virtual void ApplyForceBuildUp(float impactForce);
    virtual void TouchedObstacle() {}

    // CharacterRagdoll.cpp

    /// Knocks it over, unless it is down already. Without `upperBodyForce`, `force` goes to every limb.
    virtual void Stun(bool ignoresCooldown, RagdollReason reason, Vec3 force, std::optional<Vec3> upperBodyForce = {});
    /// False when it is refused.
    virtual bool EnterRagdoll(bool ignoresCooldown, Vec3 force, std::optional<Vec3> upperBodyForce, bool death,
                              std::optional<float> timeToStandUpFromRagdoll);
    /// Begins to get up.
    void ExitRagdoll();
    virtual void ExitRagdollComplete();
    /// How much shorter the `count`th stun in a row is.
    float GetRagdollTimeReductionMultiplier(int count) const;
    float GetRagdollTimeReductionMultiplier() const {
        return GetRagdollTimeReductionMultiplier(successiveRagdollCount);
    }
    float GetRagdollStandupTime(int count) const;

    // CharacterShove.cpp

    void Shove(Character& target);
    virtual void ShovedCharacter(Character& /*character*/) {}

    // CharacterDeaths.cpp. `source` is what killed it, or null.

    virtual void SetupDeaths();
    /// The way in for every kill. False when it is spared, or dead already.
    virtual bool AttemptKill(SceneObject* source, DeathReason reason, const DeathSettings& settings);
    virtual bool ShouldDie(SceneObject* /*source*/, DeathReason /*reason*/) { return true; }
    /// A bean that has finished only goes limp, and one on the podium not even that: see `state` afterwards.
    virtual void Die(SceneObject* source, DeathReason reason, const DeathSettings& settings);
    virtual void FeignDeath(SceneObject* source, DeathReason reason);
    /// Jam, and the bean's own effect.
    void Splatter(Vec3 point) const;

    // CharacterCannon.cpp

    void EnterCannon(PlayerCannon& cannon);

    /// What counts as ground.
    static const int kGroundMask;

private:
    Vec3 ClearRespawnPosition() const;
    void Recall();
    void EnsureArtHasReset();
    void ClearMishaps();
    void FindReleaseZones();
    void SetInterpolated(bool interpolated);
    void Face(Quat rotation);
    void SwapPlacements();

    void Run();
    bool ProbeGround();
    void StandOn(float groundHeight);
    void Steer(float& inputLength);
    void EaseSpeedPadMultiplier();
    float SpeedBonus(bool grounded) const;
    void TurnTowardCamera();
    void DieIfBelowCourse(float height);

    bool HandleWallCollisionEnter(const Collision& collision);
    bool HandleSharpObjectCollisionEnter(const Collision& collision);
    bool HandleRagdollCollisionEnter(const Collision& collision);
    bool HandleFlattenCollisionEnter(const Collision& collision);
    void TripOver(const Collider& zone, float multiplier);

    void EnableLimbColliders(bool enabled);
    bool IsRagdollOnGround() const;
    void CountDownStun();
    Routine ReturnToNoRotation(float duration);
    Routine BlockShovesPostGetUp();

    void LookForShove();
    Routine DelayedShove(Ref<Character> target);
    void LandShove(Character& target);

    Routine DelayedRespawn(bool instantRespawn, bool forceResetRagdollOnRespawn);
    Routine SliceCharacter();
    Routine Flatten(Vec3 newScale, float duration);

    Routine LaunchFromCannon(Ref<PlayerCannon> cannon);
    void FinishByCannon();

    /// Starts a routine that the next reset, or the end of the round, cancels.
    RoutineHandle StartMishap(Routine routine);

    float sqrShoveRadius = 0;
    float shoveWait = 0, shovePostStunnedWait = 0, respawnWait = 0, instantDeathRespawnWait = 0;
    RoutineHandle returnToNoRotationRoutine;
    RoutineHandle respawn_;
    std::vector<RoutineHandle> mishaps_;
};
