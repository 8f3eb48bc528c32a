#pragma once

#include "Playtest.h"
#include "race/stages/Level.h"

#include <optional>

/// A fair player's thumb. It follows the stage's first bot path, swerves round warning marks and what would hit it
/// while there is ground to swerve on, and otherwise lifts off for a moment. It sees only what a player sees, and
/// steers only by touch.
class Driver {
public:
    explicit Driver(Playtest& playtest) : playtest_(playtest) {}
    Driver(const Driver&) = delete;
    ~Driver() { Lift(); }

    /// Moves the finger for the next frame.
    void Steer();
    /// Drags so that the bean goes this many metres sideways for each metre forward.
    void Drag(float slope);
    void Lift();

private:
    void LookOver(Ref<Level> level);

    Playtest& playtest_;
    Ref<Level> level_;
    std::vector<Ref<SceneObject>> marks_;  ///< Where hammers, crushers and the like warn that they will strike.
    bool isDown_ = false;
    float hesitation_ = 0;  ///< Seconds spent waiting for a way through.
};

/// Steers until the round ends, or for at most `seconds`, having waited for it to begin.
void Drive(Playtest& playtest, std::optional<float> seconds = {});
