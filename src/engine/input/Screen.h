#pragma once

#include "core/Math.h"

/// The part of the window that the game fills: portrait, from 4:3 to 21:9, with bars around it if need be.
/// Screen points are pixels from its bottom left.
namespace Screen {

glm::ivec2 Size();
/// The width of the bars on each side, in window pixels.
glm::ivec2 Offset();
/// From window pixels, counted from the top left.
Vec2 FromWindow(Vec2 position);

}  // namespace Screen
