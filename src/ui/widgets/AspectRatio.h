#pragma once

/// The shape of the screen, as it was when first asked for.
namespace AspectRatio {

enum class Ratios {
    Undefined,
    Landscape_4_3,
    Landscape_16_10,
    Landscape_16_9,
    Landscape_185_9,
    Landscape_195_9,
    Portrait_4_3,
    Portrait_16_10,
    Portrait_16_9,
    Portrait_185_9,
    Portrait_195_9,
};

/// Undefined for a screen longer than any of them.
Ratios Ratio();
/// Width over height.
float Fraction();

}  // namespace AspectRatio
