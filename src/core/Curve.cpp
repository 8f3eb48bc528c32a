/*
 * Wraps the time into the span of the keys, finds the two keys around it by binary search and
 * blends them with a cubic. The search needs the keys sorted by time.
 */
#include "core/Curve.h"

#include "core/Math.h"

namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    // Tangents are slopes per unit of time, so `span` scales them to the 0..1 range of `t`.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * to.value - rest * span * to.inTangent);
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time, length = EndTime() - start;
    if (wrap == Wrap::Loop && length > 0) time = start + Repeat(time - start, length);
    if (wrap == Wrap::PingPong && length > 0) time = start + PingPong(time - start, length);

    // This is the first key strictly later than `time`, so the span that Hermite divides by is
    // above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(next[-1], *next, time);
}
