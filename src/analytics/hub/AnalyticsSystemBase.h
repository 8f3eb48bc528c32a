#pragma once

#include "analytics/hub/AnalyticOperations.h"
#include "engine/resources/Resources.h"

#include <climits>
#include <cmath>

namespace Nolbrook::GeneralAnalytics::inline Core {

/// One back end of the hub. An operation that it does not override is Ok for a kind outside its mask, and throws for
/// one inside.
class AnalyticsSystemBase : public Asset {
public:
    AnalyticEventTypes activeEvents = AnalyticEventTypes::AllEvents;

    static void Describe(Fields<AnalyticsSystemBase>& fields);

    /// Its class's, for messages.
    std::string Name() const;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// False if it failed. It then hears nothing more.
    virtual bool Start() { return true; }
    virtual void Shutdown() {}
    virtual void OnSessionSuspended(bool /*suspended*/) {}

#define DECLARE(Name, Kind, Parameters, Arguments) virtual AnalyticsResult Name(AND_DATA_PARAMETER Parameters = {});
    ANALYTIC_OPERATIONS(DECLARE)
#undef DECLARE

    bool SkipEventBasedOnFlags(AnalyticEventTypes kinds) const { return !AreFlagsInMask(kinds, activeEvents); }
    static bool AreFlagsInMask(AnalyticEventTypes kinds, AnalyticEventTypes mask) {
        return AnalyticEventTypesUtil::Contains(kinds, mask);
    }

    // Readers of event data, which fall back on the default whatever goes wrong. T is int, float or EventText.

    template <class T> static T GetConvertedValue(std::string_view key, const EventData& lookup, T defaultValue) {
        T value;
        TryGetConvertedValue(key, lookup, value, defaultValue);
        return value;
    }

    template <class T>
    static bool TryGetConvertedValue(std::string_view key, const EventData& lookup, T& value, T defaultValue) {
        value = defaultValue;
        const EventValue* found = FindValue(lookup, key);
        return found && Convert(*found, value);
    }

    /// Takes a member of E, or a text with a member's number or with its name in any case.
    template <class E> static E GetEnum(std::string_view key, const EventData& lookup, E defaultValue) {
        const EventValue* found = FindValue(lookup, key);
        const std::optional<int> number = found ? MemberNumber(*found, typeid(E), EnumMembers<E>()) : std::nullopt;
        return number ? static_cast<E>(*number) : defaultValue;
    }

private:
    static bool Convert(const EventValue& from, int& to);
    static bool Convert(const EventValue& from, float& to);
    static bool Convert(const EventValue& from, EventText& to) { return to = from.ToText(), true; }
    static std::optional<int> MemberNumber(const EventValue& value, std::type_index type,
                                           std::span<const EnumMember> members);

    [[noreturn]] void ThrowUnsupported(const std::string& signature) const;
};

}  // namespace Nolbrook::GeneralAnalytics::inline Core
