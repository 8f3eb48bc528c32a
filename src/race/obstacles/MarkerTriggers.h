// What an obstacle tells the animator of its mark on the floor.
#pragma once

inline constexpr char aboutToLandTrigger[] = "AboutToLand";
inline constexpr char fireTrigger[] = "Fire";
