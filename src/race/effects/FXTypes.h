#pragma once

/// The kinds of pooled effect.
enum class FXTypes {
    None,
    DestroyedObstacle,
    CollectedCoin,
    Blood,
    DeathFlimby,
    DeathTolly,
    DeathGorble,
    Luck,
    Speed,
    Attack,
    Recovery,
    CoinFlyoutFinish,
};
