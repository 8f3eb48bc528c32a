#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

class Character;
class Rigidbody;
class Text;

/// The zone that ends a round, and decides whether the player goes on.
class FinishLine final : public Component {
public:
    /// The line of the stage in play.
    static inline Ref<FinishLine> instance;

    float halfWidth = 0;
    float explosionForce = 0;
    float explosionRadius = 0;
    float explosionDistanceBehindPlayer = 0;
    std::vector<Ref<Rigidbody>> blocks;  ///< Burst apart by the first to arrive.
    bool disconnectCameraOnFinish = false;
    Ref<SceneObject> onFinishPFX;
    Ref<SceneObject> onFinishPFXForEventTheme;
    bool botCanTriggerFinishPFX = false;

    static void Describe(Fields<FinishLine>& fields);

    /// Hides the effects, and builds the blocks up again: a replayed round gets a whole finish to burst.
    void ResetRace();

    void OnCreated() override;
    void OnActivated() override { instance = this; }
    void OnZoneEnter(Collider& other) override;

private:
    void Break(const Character& racer);
    void ShowEffects(bool shown);
    void Judge(const Character& racer);

    void Rebuild();

    struct BuiltBlock {
        Ref<Rigidbody> block;
        Vec3 position;
        Quat rotation;  ///< Local, as the stage was built.
    };

    bool hasBeenBroken = false;
    std::vector<BuiltBlock> builtBlocks;
};

/// Shows the round's number over the finish until the player gets there.
class FinishLineDisplay final : public Component {
public:
    Ref<Text> trackNumberText;

    static void Describe(Fields<FinishLineDisplay>& fields);
    static void OnPlayerReachedFinish();

    /// Shows the round, each time, as a stage may be played again later in a race.
    void OnActivated() override;
    void OnDeactivated() override { std::erase(instances, this); }

private:
    static inline std::vector<Ref<FinishLineDisplay>> instances;
};
