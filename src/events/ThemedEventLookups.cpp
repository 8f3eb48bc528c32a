/*
 * Answers which content belongs to which event, and whether a given value is in use, usable now or
 * missed. The templates at the top work on any per-event storage in the settings; the macros at
 * the bottom wrap them in named public functions for each row of THEMED_EVENT_VALUES. Tests on a
 * value go through EventsWith, which finds the events that hold it, and some then ask the manager
 * how those events stand. Nothing is cached here.
 */
#include "events/ThemedEventLookups.h"

#include "events/ThemedEventManager.h"
#include "foundation/CollectionHelpers.h"

namespace ThemedEventManager {
namespace {

// Plain values such as text ids and floats count as present whatever they hold; only an asset
// reference can be absent.
template <class T> bool IsAbsent(const T&) { return false; }
template <class T> bool IsAbsent(const AssetRef<T>& asset) { return !asset; }

// The overloads turn whatever an event stores into a list: a lone value becomes a list of one,
// goals come out of their entry, and a list loses its empty asset references.
template <class T> std::vector<T> ValuesIn(const T& one) { return {one}; }
std::vector<GoalRotations> ValuesIn(const ThemedEventSettings::EventGoals& entry) { return entry.goals; }
template <class T> std::vector<T> ValuesIn(const std::vector<T>& list) {
    std::vector<T> present = list;
    std::erase_if(present, [](const T& value) { return IsAbsent(value); });
    return present;
}

auto GetValueForEvent(const auto& storage, ThemedEventTypes event) { return storage.For(event); }
auto GetValuesForEvent(const auto& storage, ThemedEventTypes event) { return ValuesIn(storage.For(event)); }

auto GetValuesForEvents(const auto& storage, std::span<const ThemedEventTypes> events) {
    // The call inside decltype is never run; it only supplies the list type. Events with {a, b}
    // and {b, c} yield a, b and c, with b once.
    decltype(GetValuesForEvent(storage, {})) merged;
    for (const ThemedEventTypes event : events) Helpers::AddUniqueValues(merged, GetValuesForEvent(storage, event));
    return merged;
}

auto GetValuesForAllEvents(const auto& storage) { return GetValuesForEvents(storage, kThemedEvents); }

std::vector<ThemedEventTypes> EventsWith(const auto& storage, const auto& value) {
    std::vector<ThemedEventTypes> events;
    // Has is asked first because an event without an entry still yields an empty value from For,
    // and that could equal the value in question. A null asset reference matches no event.
    for (const ThemedEventTypes event : kThemedEvents)
        if (storage.Has(event) && !IsAbsent(value) && Helpers::ArrayContains(GetValuesForEvent(storage, event), value))
            events.push_back(event);
    return events;
}

bool IsValueDefinedAsEventValue(const auto& storage, const auto& value, std::vector<ThemedEventTypes>& events) {
    // Replaces whatever the caller's list held, so it comes back empty when no event has the
    // value.
    events = EventsWith(storage, value);
    return !events.empty();
}

bool IsValueCurrentlyUsable(const auto& storage, const auto& value) {
    return IsAnyEventActive(EventsWith(storage, value));
}

// A running event outweighs an expired one: a costume that both share is not missed yet. An event
// past its end but still running counts as running. A value that no event has gives false.
bool HasEventRelatedToValueExpired(const auto& storage, const auto& value) {
    const std::vector<ThemedEventTypes> events = EventsWith(storage, value);
    return !IsAnyEventActive(events) && HasAnyEventExpired(events);
}

}  // namespace

// clang-format off
#define DEFINE_LOOKUPS(Plural, Singular, field, Value)                                                                 \
    std::vector<Value> Get##Plural##ForEvents(std::span<const ThemedEventTypes> events) {                              \
        return GetValuesForEvents(settings->field, events);                                                            \
    }                                                                                                                  \
    std::vector<Value> Get##Plural##ForCurrentEvents() { return Get##Plural##ForEvents(CurrentEvents()); }             \
    std::vector<Value> Get##Plural##ForAllEvents() { return GetValuesForAllEvents(settings->field); }                  \
    bool Is##Singular##DefinedAsEvent##Singular(const Value& value) {                                                  \
        return !EventsWith(settings->field, value).empty();                                                            \
    }                                                                                                                  \
    bool Is##Singular##DefinedAsEvent##Singular(const Value& value, std::vector<ThemedEventTypes>& events) {           \
        return IsValueDefinedAsEventValue(settings->field, value, events);                                             \
    }                                                                                                                  \
    bool Is##Singular##CurrentlyActionable(const Value& value) {                                                       \
        return IsValueCurrentlyUsable(settings->field, value);                                                         \
    }                                                                                                                  \
    bool HasMissedOpportunityToUtilise##Singular(const Value& value) {                                                 \
        return HasEventRelatedToValueExpired(settings->field, value);                                                  \
    }
// The two kinds differ only in the per-event getter, which returns the bare value here and a list
// below.
#define DEFINE_ONE(Plural, Singular, field, Value)                                                                     \
    Value Get##Plural##ForEvent(ThemedEventTypes event) { return GetValueForEvent(settings->field, event); }           \
    DEFINE_LOOKUPS(Plural, Singular, field, Value)
#define DEFINE_LIST(Plural, Singular, field, Value)                                                                    \
    std::vector<Value> Get##Plural##ForEvent(ThemedEventTypes event) {                                                 \
        return GetValuesForEvent(settings->field, event);                                                              \
    }                                                                                                                  \
    DEFINE_LOOKUPS(Plural, Singular, field, Value)
// clang-format on

THEMED_EVENT_VALUES(DEFINE_ONE, DEFINE_LIST)

}  // namespace ThemedEventManager
