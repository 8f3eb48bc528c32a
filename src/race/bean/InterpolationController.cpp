/*
 * Keeps the times of the last two physics steps and turns them into one shared blending factor
 * each frame.
 */
#include "race/bean/InterpolationController.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(InterpolationController);

void InterpolationController::Describe(Fields<InterpolationController>& fields) { fields.Priority(kPriority); }

void InterpolationController::PhysicsTick() {
    m_newTimeIndex = OldTimeIndex();
    m_lastFixedUpdateTimes[m_newTimeIndex] = Time::Now();
}

void InterpolationController::Tick() {
    const float newer = m_lastFixedUpdateTimes[m_newTimeIndex], older = m_lastFixedUpdateTimes[OldTimeIndex()];
    // Steps at 1.00 and 1.02 and a frame at 1.03 give 0.5. Equal times, as before the first step,
    // give 1 instead of a division by zero.
    m_interpolationFactor = newer == older ? 1 : (Time::Now() - newer) / (newer - older);
}
