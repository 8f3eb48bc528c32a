#pragma once

#include "analytics/device/HapticsManager.h"
#include "race/camera/CameraShake.h"

/// How each thing that happens is felt: a shake of the camera and a buzz of the phone.
class FeedbackEffects final : public Component {
public:
    enum class FeedbackTypes {
        // In the order of Character::RagdollReason.
        RagdollForceBuildup,
        RagdollPushed,
        RagdollRagdollTrigger,
        RagdollJavelin,
        RagdollSideOfSpears,
        RagdollBouncePad,
        RagdollFalling,
        RagdollDebug,

        // In the order of Character::DeathReason.
        DeathOutOfBounds,
        DeathCrushed,
        DeathSpiked,
        DeathCut,
        DeathJavelined,

        PushedEnemy,
        FinishedRace,
        OpenedReward,
        SpeedBoost,
        ProgressFill,
        PlayerTouchedObject,
        EORBotKilled,
        CollectCoin,
        RewardChestLand,
        RewardChestOpen,
    };

    struct Effect {
        FeedbackTypes type{};
        AssetRef<CameraShakeEffect> cameraShake;
        HapticTypes haptic = HapticTypes::None;
        int hapticLoops = 1;

        static void Describe(Fields<Effect>& fields);
    };

    std::vector<Effect> effects;

    static void Describe(Fields<FeedbackEffects>& fields);

    /// A type without an entry plays nothing.
    void Play(FeedbackTypes type) const;
    const Effect* GetEffect(FeedbackTypes type) const;
};

/// Lets bindings and animation events play feedback.
class FeedbackEffectNotify final : public Component {
public:
    static void Describe(Fields<FeedbackEffectNotify>& fields);
    static void NotifyPlay(FeedbackEffects::FeedbackTypes type);
};
