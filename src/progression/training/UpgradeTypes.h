#pragma once

/// The stats that training raises. Each gives a multiplier, which for a wait falls below 1.
enum class UpgradeTypes {
    None,
    Luck,                  ///< Time down after a fall.
    Speed,                 ///< Running speed.
    Attack,                ///< Strength of a shove.
    Recovery,              ///< Wait before a respawn.
    RagdollStunDuration,   ///< Time down after a knock.
    RagdollRecoverySpeed,  ///< Time to get up.
    CoinGainMultiplier,
    PadSpeed,
    ShoveInvulnerability,  ///< Wait between shoves.
    CoinMagnetDistance,
    Count,
};
