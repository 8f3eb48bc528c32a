/*
 * Advances the real and game clocks once a frame, then lets the frame loop call NextPhysicsStep
 * until it returns false, with Now and Delta answering for the step meanwhile.
 */
#include "engine/scene/Time.h"

#include "platform/Device.h"

#include <algorithm>

namespace {

constexpr double kStep = 0.02;
constexpr double kRounding = 1e-7;  // A step that ends exactly with the frame belongs to that frame.

double gameNow = 0, gameDelta = 0, realNow = 0, realDelta = 0;
int frameCount = 0;
int64_t stepCount = 0;
bool inStep = false;
float scale = 1;

}  // namespace

// Multiplied out from the count, so that rounding errors do not add up over many steps.
float Time::Now(Clock clock) { return clock == Clock::Real ? realNow : inStep ? stepCount * kStep : gameNow; }
float Time::Delta(Clock clock) { return clock == Clock::Real ? realDelta : inStep ? kFixedDelta : gameDelta; }
int Time::FrameCount() { return frameCount; }
bool Time::InPhysicsStep() { return inStep; }
float Time::Scale() { return scale; }
void Time::SetScale(float value) { scale = std::max(value, 0.0f); }
DateTime Time::UtcNow() { return Device::Current().UtcNow(); }
DateTime Time::LocalNow() { return UtcNow() + Device::Current().UtcOffset(); }

void Time::BeginFrame(double realSeconds) {
    ++frameCount;
    realNow += realDelta = realSeconds;
    // Capped before scaling: a frame of 0.5 s at scale 2 adds 0.2 s of game time.
    gameNow += gameDelta = std::min<double>(realSeconds, kLongestFrame) * scale;
}

bool Time::NextPhysicsStep() {
    // With the game clock at 0.05, the steps ending at 0.02 and 0.04 run, and the remaining 0.01
    // waits for a later frame.
    inStep = (stepCount + 1) * kStep <= gameNow + kRounding;
    if (inStep) ++stepCount;
    return inStep;
}
