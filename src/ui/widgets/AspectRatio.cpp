/*
 * Sorts the screen's width over height into a named shape by walking a table of limits. Both
 * getters measure on first use and share what was stored. While the shape stays Undefined, each
 * call to Ratio measures again.
 */
#include "ui/widgets/AspectRatio.h"

#include "engine/input/Screen.h"

namespace AspectRatio {
namespace {

using enum Ratios;
using Limit = std::pair<float, Ratios>;

// Ascending, and the first limit above the fraction wins: 1920 by 1080 gives 1.778, which passes
// 1.7 and stops at 1.8778, Landscape_16_9.
constexpr Limit kLandscapeBelow[] = {{1.4333334f, Landscape_4_3},
                                     {1.7f, Landscape_16_10},
                                     {1.8777778f, Landscape_16_9},
                                     {2.1555555f, Landscape_185_9},
                                     {2.2653332f, Landscape_195_9}};
// Descending, for lower limits. A square screen is looked up here too.
constexpr Limit kPortraitAbove[] = {{0.74f, Portrait_4_3},
                                    {0.615f, Portrait_16_10},
                                    {0.5525f, Portrait_16_9},
                                    {0.4764865f, Portrait_185_9},
                                    {0.45182267f, Portrait_195_9}};

Ratios _ratio = Undefined;
float _fraction = 0;

void Measure() {
    const Vec2 screen = Screen::Size();
    _fraction = screen.x / screen.y;
    const bool isLandscape = screen.x > screen.y;
    for (const auto& [limit, ratio] : isLandscape ? kLandscapeBelow : kPortraitAbove)
        if (isLandscape ? _fraction < limit : _fraction > limit) return void(_ratio = ratio);
}

}  // namespace

Ratios Ratio() {
    if (_ratio == Undefined) Measure();
    return _ratio;
}

float Fraction() {
    if (_fraction == 0) Measure();
    return _fraction;
}

}  // namespace AspectRatio
