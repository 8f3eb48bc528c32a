/*
 * Gives back ends a default for every operation, so that each need override just what it supports.
 * A default returns Ok when the kind is masked off and otherwise throws, naming the back end and
 * the full signature. The conversion helpers turn loosely typed event values into numbers and enum
 * members, signalling failure by their result.
 */
#include "analytics/hub/AnalyticsSystemBase.h"

#include "core/Strings.h"
#include "engine/resources/Fields.h"

namespace Nolbrook::GeneralAnalytics::inline Core {

REGISTER_TYPE(AnalyticsSystemBase);

namespace {

// The exact overloads win over the generic one below, so texts and event data get these fixed
// names.
std::string TypeName(const EventText&) { return "string"; }
std::string TypeName(const EventData&) { return "IDictionary<string, object>"; }
std::string TypeName(const auto& value) { return PlainName(typeid(value)); }

std::string Signature(std::string_view operation, const auto&... arguments) {
    // The array's size is deduced from at least one element, which holds because the event data is
    // always passed last.
    return fmt::format("{}({})", operation, fmt::join(std::array{TypeName(arguments)...}, ", "));
}

/// Three messages depart from the rule: how each would begin, and how it does.
constexpr std::pair<std::string_view, std::string_view> kOddSpellings[] = {
    {"CutsceneSkip(string, ", "CutsceneSkip("},
    {"ItemAcquired(AcquisitionType, string, float, string, float",
     "ItemAcquired(AcqusitionType, string, float, string, float"},
    {"SocialShareAccept(ShareType, SocialNetwork", "SocialShareAccept(ShareType, _socialNetwork"},
};

}  // namespace

void AnalyticsSystemBase::Describe(Fields<AnalyticsSystemBase>& fields) { FIELDS(activeEvents); }

// Uses the object's dynamic type, so a derived back end shows its own class name.
std::string AnalyticsSystemBase::Name() const { return PlainName(typeid(*this)); }

#define REFUSE(Name, Kind, Parameters, Arguments)                                                                      \
    AnalyticsResult AnalyticsSystemBase::Name(AND_DATA_PARAMETER Parameters) {                                         \
        if (SkipEventBasedOnFlags(AnalyticEventTypes::Kind)) return AnalyticsResult::Ok;                               \
        ThrowUnsupported(Signature(#Name, AND_DATA Arguments));                                                        \
    }
ANALYTIC_OPERATIONS(REFUSE)
#undef REFUSE

void AnalyticsSystemBase::ThrowUnsupported(const std::string& signature) const {
    std::string spelt = signature;
    // `CutsceneSkip(string, IDictionary<string, object>)` becomes
    // `CutsceneSkip(IDictionary<string, object>)`. The item entry fits just the form with a
    // balance, whose fifth type is a float.
    for (const auto& [regular, odd] : kOddSpellings) spelt = ReplaceAll(spelt, regular, odd);
    throw std::logic_error(fmt::format("{} doesn't support {}", Name(), spelt));
}

bool AnalyticsSystemBase::Convert(const EventValue& from, int& to) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(from.ToNumber().value_or(NAN));
    if (!(whole >= INT_MIN && whole <= INT_MAX)) return false;
    to = static_cast<int>(whole);
    return true;
}

bool AnalyticsSystemBase::Convert(const EventValue& from, float& to) {
    const std::optional<double> number = from.ToNumber();
    if (number) to = static_cast<float>(*number);
    return number.has_value();
}

std::optional<int> AnalyticsSystemBase::MemberNumber(const EventValue& value, std::type_index type,
                                                     std::span<const EnumMember> members) {
    // A member of another enum is refused, even if its number would fit.
    if (const auto* member = std::get_if<EventValue::Member>(&value.held); member && member->type == type)
        return member->number;
    // Text may be a name in any case or a number, but the number must belong to a listed member.
    if (const auto* text = std::get_if<std::string>(&value.held))
        for (const EnumMember& member : members)
            if (EqualIgnoringCase(*text, member.name) || ParseNumber<int>(*text) == member.value) return member.value;
    return std::nullopt;
}

}  // namespace Nolbrook::GeneralAnalytics::inline Core
