#pragma once

#include "Playtest.h"
#include "engine/scene/Time.h"
#include "race/GameManager.h"

/// For as long as it lives, fails the run at the first frame in which something that must always hold does not.
class Invariants {
public:
    explicit Invariants(Playtest& playtest);
    Invariants(const Invariants&) = delete;

private:
    /// A condition that is allowed to be false for a while, but not for long.
    struct Eventually {
        float heldAt = Time::RealNow();

        bool HasFailed(bool holds, float graceSeconds);
    };

    void Check();
    void CheckScreens();

    GameManager::State lastState_ = GameManager::state;
    Eventually oneFullScreen_, balanceShown_;
    Subscription everyFrame_;
};
