#pragma once

#include "core/Math.h"

/// Names and numbers that the whole game shares.
namespace Consts {

inline constexpr char DefaultPlayerName[] = "GRINDLE";
inline constexpr char playerUpgradeSlot[] = "Player";
inline constexpr int highPerformanceFPS = 60;
inline constexpr int batterySaverFPS = 30;

// Tags. An obstacle's tag says what it does to a bean.
inline constexpr char untaggedTag[] = "Untagged";
inline constexpr char playerTag[] = "Player";
inline constexpr char deathTag[] = "Death";
inline constexpr char triggerRagdollTag[] = "TriggerRagdoll";
inline constexpr char triggerCutTag[] = "TriggerCut";
inline constexpr char triggerFlattenTag[] = "TriggerFlatten";
inline constexpr char disableKinematicTag[] = "DisableKinematic";

// Layers, as Settings/Application numbers them.
inline constexpr int defaultLayerIndex = 0;  ///< Obstacles that bots steer around, and vertical-release zones.
inline constexpr int groundLayerIndex = 8;
inline constexpr int playerLayerIndex = 9;  ///< A bean's gameplay body.
inline constexpr int worldspaceUIIndex = 10;
inline constexpr int ragdollIndex = 11;    ///< A bean's model and limbs.
inline constexpr int wallLayerIndex = 12;  ///< Walls, and solid obstacles that beans stand on.
inline constexpr int collidesWithPlayerLayerIndex = 14;
inline constexpr int invisibleWallLayerIndex = 16;
inline constexpr int menuBGIndex = 17;         ///< The menu's background, and beans on the podium.
inline constexpr int nearMissLayerIndex = 18;  ///< A crusher while it flattens.
inline constexpr int trippableRagdollLayerIndex = 19;

// Masks of one layer each.
inline constexpr int defaultLayer = 1 << defaultLayerIndex;
inline constexpr int groundLayer = 1 << groundLayerIndex;
inline constexpr int wallLayer = 1 << wallLayerIndex;
inline constexpr int invisibleWallLayer = 1 << invisibleWallLayerIndex;
inline constexpr int nearMissLayer = 1 << nearMissLayerIndex;

// Keys of stored preferences. Players' saves hold these spellings.
inline constexpr char prefUserFPSSelection[] = "UserSelectedFPS";
inline constexpr char prefName[] = "Name";
inline constexpr char prefRaceNumber[] = "RaceNumber";
inline constexpr char prefRacesLoopedCount[] = "LoopedRacesCount";
inline constexpr char prefHasUserSeenTrainingUnlockAnimBefore[] = "SeenTrainingAnimUnlock";
inline constexpr char prefLossesThisTrack[] = "LossesThisTrack";
inline constexpr char prefHighestTrackLoss[] = "HighestTrackLoss";
inline constexpr char prefDifficulty[] = "Difficulty";
inline constexpr char prefGoalSlotsUnlocked[] = "GoalSlotsUnlocked";
inline constexpr char prefRecievedFirstChest[] = "RecievedFirstTimedChest";
inline constexpr char prefAskedNotificationPermission[] = "AskedNotificationPermission";
inline constexpr char prefCountdownSaveData[] = "CountdownSaveData";
inline constexpr char prefMusicOn[] = "MusicOn";
inline constexpr char prefSoundOn[] = "SoundOn";
inline constexpr char prefHapticsOn[] = "HapticsOn";

// Beginnings of keys.
inline constexpr char prefEquippedCosmetic[] = "CosmeticEquipped";
inline constexpr char prefOwnedCosmetic[] = "CosmeticOwned";
inline constexpr char prefSeenCosmetic[] = "CosmeticSeen";
inline constexpr char prefAmountCosmetic[] = "CosmeticAmount";
inline constexpr char prefCurrency[] = "PlayerCurrency_";

// What older releases stored.
inline constexpr char prefEquippedCosmeticOld[] = "EquippedCosmetic";
inline constexpr char prefOwnedCosmeticOld[] = "OwnedCosmetic";
inline constexpr char prefCoinsOLD[] = "Coins";

}  // namespace Consts

namespace NBUtils::Consts {

inline constexpr Vec3 Vec3Zero{0, 0, 0}, Vec3One{1, 1, 1};
inline constexpr Vec3 Vec3Up = kUp, Vec3Down{0, -1, 0};
inline constexpr Vec3 Vec3Forwards = kForward, Vec3Backwards{0, 0, -1}, Vec3Right = kRight;
inline constexpr Vec2 Vec2Zero{0, 0}, Vec2Right{1, 0}, Vec2Left{-1, 0}, Vec2Up{0, 1}, Vec2Down{0, -1};
inline constexpr Quat identity = kNoRotation;
inline constexpr Quat backwardsRot{0, 0, 1, 0};  ///< Half a turn about y: facing the camera.
inline constexpr float oneSecond = 1, fiveSeconds = 5;
inline constexpr int magicGCCallsAmount = 8;

}  // namespace NBUtils::Consts
