#pragma once

#include "engine/scene/Component.h"

#include <string>

class Animator;

/// Sends a train on a journey, picked at random, every so often.
class TrainConductor final : public Component {
public:
    Ref<Animator> trainAnim;
    std::vector<std::string> trainJourneyAnims;  ///< States. The last of several is never picked.
    float minInterval = 1, maxInterval = 1;      ///< Seconds between journeys.

    static void Describe(Fields<TrainConductor>& fields);

    void ScheduleNextTrain(float currentJourneyDuration);

    void OnCreated() override { ScheduleNextTrain(0); }
    void Tick() override;

private:
    float nextTrainTime = 0;
};
