#pragma once

#include "core/DateTime.h"

/// The clocks. Game time is scaled and stands still at a scale of 0; real time is not. Both are seconds since launch.
namespace Time {

enum class Clock { Game, Real };

inline constexpr float kFixedDelta = 0.02f;   ///< Game seconds in one physics step.
inline constexpr float kLongestFrame = 0.1f;  ///< A longer frame counts as this long on the game clock.

/// Inside a physics step, the game time at which that step ends.
float Now(Clock clock = Clock::Game);
/// The length of this frame; inside a physics step, of the step.
float Delta(Clock clock = Clock::Game);
inline float RealNow() { return Now(Clock::Real); }
inline float RealDelta() { return Delta(Clock::Real); }
int FrameCount();
bool InPhysicsStep();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// The device's system clock, which the player may set.
DateTime UtcNow();
DateTime LocalNow();

// For the frame loop.
void BeginFrame(double realSeconds);
/// Enters the next physics step that this frame owes; false, and back on the frame's clock, when there is none.
bool NextPhysicsStep();

}  // namespace Time
