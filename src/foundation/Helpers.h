// Helpers for lists and maps are in CollectionHelpers.h.
#pragma once

#include "core/DateTime.h"
#include "engine/scene/SceneObject.h"

namespace Helpers {

// Times as text.

/// The two largest units: " 1D  2H", "02h 05m", "04m 09s" or "09s".
std::string TimeToDynamicString(TimeSpan span);
/// "12D 15H", or " 5: 3H" below a day.
std::string TimeToDisplayString(TimeSpan span);
/// " 1D  2H : 30M", with a colon that blinks as the seconds pass.
std::string TimeToDigitalOutputString(TimeSpan span);
/// Fills in yyyy, MM, dd, HH, mm and ss.
std::string TimeToString(DateTime time, std::string format);
/// Reads "yyyy-MM-dd-HH-mm-ss"; an empty text is the local time now. Nothing for any other.
std::optional<DateTime> StringToTime(std::string_view text);

// Smoothing that is the same at any frame rate. `smoothing`, 0..1, is the share of the way covered in a second.

inline float DecayShare(float deltaTime, float smoothing) { return Clamp01(1 - std::pow(1 - smoothing, deltaTime)); }

template <class T> T ExponentialDecayLerp(const T& a, const T& b, float deltaTime, float smoothing) {
    return Lerp(a, b, DecayShare(deltaTime, smoothing));
}
Quat ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing);
float ExponentialDecayLerpAngle(float a, float b, float deltaTime, float smoothing);
Vec2 ExponentialDecaySlerp(Vec2 a, Vec2 b, float deltaTime, float smoothing);

/// Turns one unit vector toward another.
Vec2 Slerp(Vec2 start, Vec2 end, float percent);
float ScalarProjection(float vecX, float vecY, float dirX, float dirY, bool isDirNormalised);
inline float Vector2Dot(float x1, float y1, float x2, float y2) { return x1 * x2 + y1 * y2; }

// Strength over distance: 1 at the centre (or the inner radius), 0 where the inverse square has sunk to `falloff`.

float Attenuation_RadiusFalloff(float radius, float falloff, Vec3 fromPos, Vec3 toPos);
float Attenuation_InnerOuterRadiusFalloff(float outerRadius, float innerRadius, float falloff, Vec3 fromPos,
                                          Vec3 toPos);

// The scene.

using ChildSearch = std::function<bool(const SceneObject&)>;

/// Breadth first, beginning with `parent` itself. Null when nothing matches.
SceneObject* FindChildRecursive(SceneObject& parent, const ChildSearch& searchQuery);
SceneObject* FindChildRecursive(SceneObject& parent, std::string_view name);
/// An ignored object keeps its layer; its descendants do not.
void SetLayerRecursively(SceneObject& object, int layer, bool includeSelf,
                         std::span<const Ref<SceneObject>> ignoredItems = {});
/// At the end of the frame.
void RemoveAllChildren(SceneObject& parent);
/// "/Canvas/Menu/PlayButton".
std::string GetObjectPath(const SceneObject& object);
/// Frees the resources that nothing uses any more.
void GCClear();

/// What every coin earned is multiplied by: training, running events and the house bonus.
float GetTotalCoinMultiplier();

}  // namespace Helpers

namespace Vector3Helper {

template <class V> V WithX(V vector, float x) { return vector.x = x, vector; }
template <class V> V WithY(V vector, float y) { return vector.y = y, vector; }
inline Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }

}  // namespace Vector3Helper
