/*
 * Turns times into text and back, smooths and fades values, walks the object tree and works out
 * the coin multiplier. The functions keep no state of their own here. The smoothing functions
 * differ only in how they blend, as all take their share of the way from DecayShare, and both
 * falloff functions reduce distance to a `reach` that Attenuate turns into a strength.
 */
#include "foundation/Helpers.h"

#include "core/Strings.h"
#include "engine/resources/Resources.h"
#include "events/ThemedEventManager.h"
#include "foundation/Consts.h"
#include "foundation/NBUtils.h"
#include "foundation/PerformBehavioursWithStackTrace.h"
#include "progression/training/UpgradeManager.h"

#include <deque>

namespace {

// Applied to every result of GetTotalCoinMultiplier, even with no training or event bonus.
constexpr float kHouseCoinBonus = 1.3f;

/// `reach` is 0 at full strength and 1 at a quarter of it.
float Attenuate(float reach, float falloff) {
    const float inverseSquare = 1 / ((reach + 1) * (reach + 1));
    // Rescales so that full strength stays 1 and `falloff` lands on 0. With falloff 0.25, reach
    // 0.5 gives (0.444 - 0.25) / 0.75, about 0.26. `falloff` must be below 1, or the divisor is
    // zero or negative.
    return std::max((inverseSquare - falloff) / (1 - falloff), 0.0f);
}

}  // namespace

std::string Helpers::TimeToDynamicString(TimeSpan span) {
    if (span.Days() > 0) return TimeToDisplayString(span);
    if (span.Hours() > 0) return fmt::format("{:02}h {:02}m", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{:02}m {:02}s", span.Minutes(), span.Seconds());
    // A span that has run below zero by some seconds reads "00s" rather than a negative number.
    return fmt::format("{:02}s", std::max(span.Seconds(), 0));
}

std::string Helpers::TimeToDisplayString(TimeSpan span) {
    return span.Days() > 0 ? fmt::format("{:2}D {:2}H", span.Days(), span.Hours())
                           : fmt::format("{:2}:{:2}H", span.Hours(), span.Minutes());
}

std::string Helpers::TimeToDigitalOutputString(TimeSpan span) {
    const std::string days = span.Days() > 0 ? fmt::format("{:2}D ", span.Days()) : "";
    // The sign changes each second: 62.4 seconds leaves 0.4 and shows the colon, 63.4 leaves 1.4
    // and shows a space.
    const char colon = std::fmod(span.TotalSeconds(), 2) < 1 ? ':' : ' ';
    return fmt::format("{}{:2}H {} {:2}M", days, span.Hours(), colon, span.Minutes());
}

std::string Helpers::TimeToString(DateTime time, std::string format) {
    const DateTime::Calendar date = time.ToCalendar();
    // Case matters, as MM is the month and mm the minute. The pattern's length is also the width,
    // so month 3 becomes "03".
    const std::pair<std::string_view, int> parts[] = {{"yyyy", date.year}, {"MM", date.month},  {"dd", date.day},
                                                      {"HH", date.hour},   {"mm", date.minute}, {"ss", date.second}};
    // Values go in as digits, which no later pattern can match, so the order of the parts does not
    // matter.
    for (const auto& [pattern, value] : parts)
        format = ReplaceAll(format, pattern, fmt::format("{:0{}}", value, pattern.size()));
    return format;
}

std::optional<DateTime> Helpers::StringToTime(std::string_view text) {
    if (text.empty()) return Time::LocalNow();
    const std::vector<std::string_view> p = Split(text, '-');
    // The seconds end the text, so their length is checked here: "2024-01-02-03-04-05Z" has six
    // parts but is refused.
    if (p.size() != 6 || p[5].size() != 2) return std::nullopt;
    return DateTime::ParseIso(fmt::format("{}-{}-{}T{}:{}:{}", p[0], p[1], p[2], p[3], p[4], p[5]));
}

Quat Helpers::ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing) {
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the blend take the shorter way round.
    const Quat nearer = glm::dot(a, b) < 0 ? -b : b;
    // A straight blend of two unit quaternions is shorter than one, so it is brought back to unit
    // length.
    return glm::normalize(Lerp(a, nearer, DecayShare(deltaTime, smoothing)));
}

float Helpers::ExponentialDecayLerpAngle(float a, float b, float deltaTime, float smoothing) {
    return LerpAngle(a, b, DecayShare(deltaTime, smoothing));
}

Vec2 Helpers::ExponentialDecaySlerp(Vec2 a, Vec2 b, float deltaTime, float smoothing) {
    return Slerp(a, b, DecayShare(deltaTime, smoothing));
}

Vec2 Helpers::Slerp(Vec2 start, Vec2 end, float percent) {
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(start, end), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * percent;
    // `end - start * cosine` is the part of `end` at right angles to `start`. From (1, 0) to (0,
    // 1) at 0.5 the angle is 45 degrees, giving about (0.71, 0.71).
    return start * std::cos(angle) + Normalized(end - start * cosine) * std::sin(angle);
}

float Helpers::ScalarProjection(float vecX, float vecY, float dirX, float dirY, bool isDirNormalised) {
    const Vec2 direction(dirX, dirY);
    // The vector keeps its length: (3, 4) along (2, 0) gives 3. Passing true for a direction that
    // is not of unit length scales the result, here to 6.
    return glm::dot(Vec2(vecX, vecY), isDirNormalised ? direction : Normalized(direction));
}

float Helpers::Attenuation_RadiusFalloff(float radius, float falloff, Vec3 fromPos, Vec3 toPos) {
    return Attenuate(glm::distance(fromPos, toPos) / radius, falloff);
}

float Helpers::Attenuation_InnerOuterRadiusFalloff(float outerRadius, float innerRadius, float falloff, Vec3 fromPos,
                                                   Vec3 toPos) {
    // With radii 2 and 10, a distance of 6 is a reach of 0.5. The two radii must differ.
    return Attenuate((glm::distance(fromPos, toPos) - innerRadius) / (outerRadius - innerRadius), falloff);
}

SceneObject* Helpers::FindChildRecursive(SceneObject& parent, const ChildSearch& searchQuery) {
    for (std::deque queue{&parent}; !queue.empty(); queue.pop_front()) {
        SceneObject* object = queue.front();
        if (searchQuery(*object)) return object;
        // Children join the back of the queue, so a match nearer to `parent` wins over a deeper
        // one.
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

SceneObject* Helpers::FindChildRecursive(SceneObject& parent, std::string_view name) {
    return FindChildRecursive(parent, [name](const SceneObject& object) { return object.name == name; });
}

void Helpers::SetLayerRecursively(SceneObject& object, int layer, bool includeSelf,
                                  std::span<const Ref<SceneObject>> ignoredItems) {
    object.ForEachInTree([&](SceneObject& member) {
        const bool isIgnored = std::ranges::find(ignoredItems, Ref(member)) != ignoredItems.end();
        // For the root only `includeSelf` counts, even if the root is among the ignored items.
        if (&member == &object ? includeSelf : !isIgnored) member.SetLayer(layer);
    });
}

void Helpers::RemoveAllChildren(SceneObject& parent) {
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        PerformBehavioursWithStackTrace::Destroy(*child);
}

std::string Helpers::GetObjectPath(const SceneObject& object) { return "/" + NBUtils::Transforms::GetFullName(object); }

void Helpers::GCClear() { Resources::ReleaseUnused(); }

float Helpers::GetTotalCoinMultiplier() {
    float multiplier = UpgradeManager::GetStatMultiplier(UpgradeTypes::CoinGainMultiplier, Consts::playerUpgradeSlot);
    // An event that was given no bonus of its own reads as 0, and must not take every coin away.
    for (const float eventBonus : ThemedEventManager::GetCoinMultiplierForCurrentEvents())
        if (eventBonus > 0) multiplier *= eventBonus;
    // Training 1.2 with event bonuses 0 and 2 gives 1.2 * 2 * 1.3 = 3.12.
    return multiplier * kHouseCoinBonus;
}
