// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T> T LerpUnclamped(const T& from, const T& to, float t) { return from + (to - from) * t; }
template <class T> T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Eases in and out as `t` goes from 0 to 1.
float SmoothStep(float t);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Goes back and forth between 0 and length.
float PingPong(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
/// Blends two angles the short way round.
float LerpAngle(float from, float to, float t);
/// Steps toward the target without passing it.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

template <class V> float SquaredLength(const V& vector) { return glm::dot(vector, vector); }

/// The unit vector, or zero for a vector too short to have a direction.
template <class V> V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}

template <class V> V ClampLength(const V& vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward` with y as near `up` as can be; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Blends two rotations the short way round.
Quat Slerp(Quat from, Quat to, float t);
/// Along an arc about the origin: the direction turns and the length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
