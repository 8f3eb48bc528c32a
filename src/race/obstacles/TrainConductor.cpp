/*
 * Plays a journey once its time has come, then sets the time of the next.
 */
#include "race/obstacles/TrainConductor.h"

#include "core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(TrainConductor);

void TrainConductor::Describe(Fields<TrainConductor>& fields) {
    FIELDS(trainAnim, trainJourneyAnims, minInterval, maxInterval);
    METHODS(ScheduleNextTrain);
}

void TrainConductor::ScheduleNextTrain(float currentJourneyDuration) {
    // The interval follows the journey: 8 seconds of travel and a pick of 5 put the next train 13
    // seconds from now.
    nextTrainTime = Time::Now() + Random.Range(minInterval, maxInterval) + currentJourneyDuration;
}

void TrainConductor::Tick() {
    if (Time::Now() < nextTrainTime) return;
    trainAnim->Play(trainJourneyAnims.at(Random.Range(0, static_cast<int>(trainJourneyAnims.size()) - 1)));
    ScheduleNextTrain(trainAnim->StateLength());
}
