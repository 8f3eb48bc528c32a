#pragma once

#include "race/bean/Character.h"

class ParticleSystem;

/// On the holder of a racer's model, and only for show: it leans into turns, kicks up dust, squashes as it lands, sees
/// stars while stunned, pops back after a death, and turns see-through while it stands between the camera and the
/// player's own bean.
class RacerFlair final : public Component {
public:
    Ref<Character> racer;
    float leanPerSlip = 0.5f;      ///< Degrees of lean for each degree between where it faces and where it goes.
    float leanPerHeading = 0.2f;   ///< And for each degree by which it goes across the course.
    float steepestLean = 15;       ///< Degrees.
    float leanRate = 14;           ///< How quickly, per second, it takes up a lean.
    Ref<ParticleSystem> dust;      ///< Emits while it runs on the ground.
    Ref<ParticleSystem> puff;      ///< Plays when it lands or comes back.
    Ref<ParticleSystem> dizzy;     ///< Emits over its head while it is stunned.
    Ref<ParticleSystem> arrival;   ///< Plays when it comes back, where the puff alone is lost on a pale floor.
    float popDuration = 0.35f;     ///< Seconds.
    float landingSquash = 0.2f;    ///< The share of its height that a landing from half a second's fall flattens.
    float squashDuration = 0.28f;  ///< Seconds, back to its own shape.
    float seeThroughOpacity = 0.35f;
    float seeThroughTime = 0.1f;  ///< Seconds to fade out of the way. Coming back takes twice as long.

    static void Describe(Fields<RacerFlair>& fields);

    void LateTick() override;
    void OnDeactivated() override;

    /// While it fades, or is faded, out of the way.
    bool IsSeeThrough() const { return seeThrough_ > 0; }

private:
    float WantedLean() const;
    Routine PopIn();
    Routine Squash(float share);
    bool IsInTheWay() const;
    void FadeOutOfTheWay();
    void ShowSeeThrough(float amount);

    RoutineHandle shaping_;  ///< A pop or a squash: one at a time.
    float leftGround_ = 0;
    float lean_ = 0;
    float seeThrough_ = 0;  ///< From solid, 0, to as faint as it goes, 1.
    bool wasDead_ = false;
    bool wasGrounded_ = true;
};
