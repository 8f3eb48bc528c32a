#pragma once

#include "core/Color.h"

/// Copies of a colour with one channel replaced.
namespace ColourHelper {

constexpr Color SetR(Color colour, float value) { return {value, colour.g, colour.b, colour.a}; }
constexpr Color SetG(Color colour, float value) { return {colour.r, value, colour.b, colour.a}; }
constexpr Color SetB(Color colour, float value) { return {colour.r, colour.g, value, colour.a}; }
constexpr Color SetA(Color colour, float value) { return {colour.r, colour.g, colour.b, value}; }

}  // namespace ColourHelper
