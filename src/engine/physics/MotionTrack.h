#pragma once

#include "engine/physics/Pose.h"

#include <optional>

/// Follows an object that the game moves, and tells the fixed steps where it is and how fast it goes.
/// The steps of a frame replay the move of the frame before, so that a hammer hits alike at any frame rate.
class MotionTrack {
public:
    /// Starts afresh, at rest.
    void Reset(const Pose& pose);
    /// Takes the pose that the last frame left behind; that frame took `seconds`.
    void BeginFrame(const Pose& pose, float seconds);
    /// Moves on to a step that ends `progress` (0..1) into this frame. `pose` is the object's own, now.
    void BeginStep(const Pose& pose, float progress);

    const Pose& StepStart() const { return stepStart_; }
    const Pose& StepEnd() const { return stepEnd_; }
    const Motion& Speed() const {
        if (turn_) motion_.angular = AngularSpeed(*std::exchange(turn_, std::nullopt));
        return motion_;
    }

private:
    struct Turn {
        Quat from, to;
        float seconds;
    };

    static Vec3 AngularSpeed(const Turn& turn);
    void Stop();
    /// A move too fast to be one is a jump, which touches nothing on its way.
    void Travel(const Pose& from, const Pose& to, float seconds);

    Pose frameStart_, frameEnd_;
    Pose stepStart_, stepEnd_;
    // Most tracks are never asked how fast they turn, and the turn is the costly part: it is worked out when asked for.
    mutable Motion motion_;
    mutable std::optional<Turn> turn_;
};
