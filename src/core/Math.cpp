/*
 * Scalar, angle, vector and rotation helpers, many built on each other: Repeat carries the
 * wrapping of angles, and Normalized turns degenerate vectors into zero, which the rotation
 * functions then test for.
 */
#include "core/Math.h"

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float t) { return glm::smoothstep(0.0f, 1.0f, t); }

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upward: -30 in 360 gives -30 + 360 = 330. The clamp
    // catches rounding errors at the ends.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// With length 10, 13 gives 10 - |13 - 10| = 7.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, returned as -20. Exactly 180 stays positive.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
    // Returning the target itself within the last step lets callers arrive exactly.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    // These formulas undo FromEuler's order of turns and must change with it. Forward's y is
    // negated because a positive turn about x tips forward down.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Here both arguments of the yaw and roll formulas approach zero, so roll is fixed at 0 and
    // `right` gives the whole turn.
    if (level < 1e-4f) {  // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0;
    }
    // Without the cut to zero, a tiny negative angle would wrap to almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(glm::degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when `forward` is parallel to `up` or either is zero, leaving no
    // side axis to build from.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    return a == Vec3(0) || b == Vec3(0) ? kNoRotation : Quat(a, b);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    // A zero vector has no direction to turn from or to, and the division below would fail.
    if (fromLength == 0 || toLength == 0) return LerpUnclamped(from, to, t);
    const Quat turn = Slerp(kNoRotation, FromToRotation(from, to), t);
    // Halfway from (2, 0, 0) to (0, 4, 0) this is a vector of length 3 at 45 degrees.
    return turn * (from / fromLength) * LerpUnclamped(fromLength, toLength, t);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, applies the scale before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
