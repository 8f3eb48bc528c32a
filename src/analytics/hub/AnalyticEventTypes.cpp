/*
 * Converts event kinds between their in-memory bits and the names used in data. One table, built
 * from the same list as the enum, serves both directions, so a new kind is readable and printable
 * at once.
 */
#include "analytics/hub/AnalyticEventTypes.h"

#include "engine/resources/Data.h"

#include <fmt/format.h>

namespace Nolbrook::GeneralAnalytics {

namespace {

// Pairs the member's spelling with its value; the trailing comma lets entries follow one another.
#define NAMED(member, ...) {#member, AnalyticEventTypes::member},
// clang-format off
constexpr std::pair<std::string_view, AnalyticEventTypes> kMembers[] = {
    ANALYTIC_EVENT_KINDS(NAMED)
    NAMED(ApplicationEvents) NAMED(ProgressionEvents) NAMED(OnboardingEvents) NAMED(EngagementEvents)
    NAMED(MonetizationEvents) NAMED(AllEvents)
};
// clang-format on
#undef NAMED

AnalyticEventTypes ReadMember(const Data& data) {
    for (const auto& [name, kinds] : kMembers)
        if (name == data.AsText()) return kinds;
    data.Fail(fmt::format("'{}' is no kind of analytics event", data.AsText()));
}

}  // namespace

std::string AnalyticEventTypesUtil::Name(AnalyticEventTypes wanted) {
    for (const auto& [name, kinds] : kMembers)
        if (kinds == wanted) return std::string(name);
    // `LevelStart | LevelFail` has no entry and gives "320".
    return std::to_string(static_cast<int64_t>(wanted));
}

void Read(const Data& data, AnalyticEventTypes& mask, SceneObject*) {
    // Cleared first, so data replaces the default mask; an empty list leaves no kinds.
    mask = {};
    for (const Data& item : data.IsScalar() ? std::span(&data, 1) : data.Items()) mask = mask | ReadMember(item);
}

}  // namespace Nolbrook::GeneralAnalytics
