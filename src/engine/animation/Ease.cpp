/*
 * Maps a fraction of time to a fraction of the way, one formula per curve; the "out" forms are
 * mostly "in" forms run backwards from the end.
 */
#include "engine/animation/Ease.h"

#include "core/Math.h"

namespace {

float PullBack(float t) {
    constexpr float kPull = 1.7f;
    // Below zero until t = 1.7 / 2.7, about 0.63; at 0.5 it is -0.0875.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall, then hops that each last half as long as the one before.
float Bounce(float t) {
    constexpr float kFall = 1 / 2.75f;
    float apex = 0, halfHop = kFall;
    while (t > apex + halfHop && halfHop > kFall / 8) apex += halfHop * 1.5f, halfHop /= 2;
    // Each hop is a parabola touching 1 at both ends; the first hop dips to 0.75.
    return 1 - (halfHop * halfHop - (t - apex) * (t - apex)) / (kFall * kFall);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact, and is where Step finally reaches 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::Smooth:
    case Ease::InOut: return SmoothStep(t);
    case Ease::InBack: return PullBack(t);
    case Ease::OutBack: return 1 - PullBack(rest);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - rest * rest * rest * std::cos(t * 5 * kPi);
    }
    return t;
}
