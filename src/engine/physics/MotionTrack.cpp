#include "engine/physics/MotionTrack.h"

namespace {

constexpr float kFastestMove = 80;  // Metres a second.

Motion MotionBetween(const Pose& from, const Pose& to, float seconds) {
    if (from == to) return {};
    Quat turn = to.rotation * glm::conjugate(from.rotation);
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    const float radiansPerSine = sine > 1e-6f ? 2 * std::atan2(sine, turn.w) / sine : 2;
    return {(to.position - from.position) / seconds, axis * radiansPerSine / seconds};
}

}  // namespace

void MotionTrack::Reset(const Pose& pose) {
    frameStart_ = frameEnd_ = stepStart_ = stepEnd_ = pose;
    motion_ = {};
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
        frameStart_ = frameEnd_ = pose;
        Travel(stepEnd_, pose, Time::kFixedDelta);
    } else if (frameStart_ == frameEnd_) {
        motion_ = {};
    }
    stepStart_ = std::exchange(stepEnd_, Pose::Blend(frameStart_, frameEnd_, progress));
}

void MotionTrack::Travel(const Pose& from, const Pose& to, float seconds) {
    motion_ = MotionBetween(from, to, seconds);
    if (glm::length(motion_.linear) > kFastestMove) Reset(to);
}
