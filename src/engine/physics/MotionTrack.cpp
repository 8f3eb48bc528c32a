/*
 * Turns the poses that the game gives an object into the start, end and speed of each fixed step:
 * BeginFrame sets the span to replay, and each BeginStep blends on along it.
 */
#include "engine/physics/MotionTrack.h"

namespace {

constexpr float kFastestMove = 80;  // Metres a second.

}  // namespace

void MotionTrack::Reset(const Pose& pose) {
    frameStart_ = frameEnd_ = stepStart_ = stepEnd_ = pose;
    Stop();
}

void MotionTrack::BeginFrame(const Pose& pose, float seconds) {
    frameStart_ = std::exchange(frameEnd_, pose);
    if (seconds > 0)
        Travel(frameStart_, pose, seconds);
    else if (frameStart_ != pose)
        Reset(pose);
}

void MotionTrack::BeginStep(const Pose& pose, float progress) {
    const bool movedInStep = pose != frameEnd_;
    if (movedInStep) {
        // Moved since the frame began, so the rest of the replay is dropped and this step goes all
        // the way.
        frameStart_ = frameEnd_ = pose;
        Travel(stepEnd_, pose, Time::kFixedDelta);
    } else if (frameStart_ == frameEnd_) {
        Stop();
    }
    stepStart_ = std::exchange(stepEnd_, Pose::Blend(frameStart_, frameEnd_, progress));
}

Vec3 MotionTrack::AngularSpeed(const Turn& turn) {
    Quat change = turn.to * glm::conjugate(turn.from);
    // Both signs mean the same rotation; a positive w picks the shorter way round.
    if (change.w < 0) change = -change;
    const Vec3 axis(change.x, change.y, change.z);
    const float sine = glm::length(axis);
    const float radiansPerSine = sine > 1e-6f ? 2 * std::atan2(sine, change.w) / sine : 2;
    return axis * radiansPerSine / turn.seconds;
}

void MotionTrack::Stop() {
    motion_ = {};
    turn_.reset();
}

void MotionTrack::Travel(const Pose& from, const Pose& to, float seconds) {
    if (from == to) return Stop();
    motion_.linear = (to.position - from.position) / seconds;
    // Two metres in 0.02 s make 100 metres a second, so the object starts afresh at its new pose.
    if (glm::length(motion_.linear) > kFastestMove) return Reset(to);
    turn_ = Turn{from.rotation, to.rotation, seconds};
}
