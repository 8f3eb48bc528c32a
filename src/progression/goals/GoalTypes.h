// The values of these enumerations are stored in saves.
#pragma once

/// The feats that goals count and callouts announce.
enum class GoalTypes {
    NONE = -1,
    PushBean,
    NearMiss,
    UseSpeedPad,
    AdBoost,
    AdContinue,
    OvertakeBean,
    WinFirstPlace,
    CollectCoins,
    UseJumpPad,
    OpenTimedVault,
    WinTrackBean,
    WinTrackDance,
    TrainingLevel,
    UsedBooster,
    WinConsecutiveRace,
    WinConsecutiveTrack,
    ConsecutiveNearMiss,
    AirTime,
    CompleteRace,
    CompleteTrack,
};

enum class GoalRotations { Default, StPatricks2020, Easter2020 };

/// A finished goal is claimed twice: for its currency, and after a wait for its chest.
enum class ClaimedLevel { None, Coins, Chest };

enum class SessionSettings {
    Lifetime,
    PerLevel,  ///< Progress is lost at the end of a race.
    AtOnce,    ///< The best single report counts.
};

enum class SkipOrRushResult { Sucess, NotEnoughCoins, NotSkippable, NotRushable, Unknown };
