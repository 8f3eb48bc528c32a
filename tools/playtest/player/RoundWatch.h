#pragma once

#include "Playtest.h"
#include "race/bean/Character.h"

/// Keeps the score of the round in play, from its own making on.
class RoundWatch {
public:
    struct Racer {
        Ref<Character> bean;
        Character::State lastState;
        int stuns = 0;
        int deaths = 0;
        std::optional<float> finishSeconds;
        float longestStall = 0;     ///< Seconds on its feet, or flat on its back, without gaining a metre.
        float secondsInView = 0;    ///< While both it and the player were racing.
        bool leftTheWorld = false;  ///< Went far off the course without dying.

        float stallStart = 0;
        float stallZ = 0;
    };

    std::vector<Racer> racers;

    explicit RoundWatch(Playtest& playtest);
    RoundWatch(const RoundWatch&) = delete;

    float Seconds() const { return Time::Now() - startTime_; }
    const Racer& OfPlayer() const;
    int Finishers() const;

private:
    void Observe(Racer& racer) const;

    float startTime_;
    Subscription everyFrame_;
};
