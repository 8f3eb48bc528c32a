/*
 * Sends hub events to the service by way of a short-lived SdkEvent. Each generated operation only
 * hands Send its kind and a lambda that calls the SdkEvent method of the same name. Send tests the
 * mask, runs the lambda and turns a refusal into InvalidData. Only an accepted event may have its
 * supplied data sent after it.
 */
#include "analytics/systems/SdkAnalytics.h"

#include "analytics/systems/SdkEvent.h"
#include "core/Strings.h"
#include "engine/resources/Fields.h"

namespace Nolbrook::GeneralAnalytics::inline Systems {

REGISTER_TYPE(SdkAnalytics);

void SdkAnalytics::Describe(Fields<SdkAnalytics>& fields) {
    fields.Inherit<AnalyticsSystemBase>();
    FIELDS(areAnalyticsActive, sendSuppliedEventData, ignoreDataKeys, customEventNames, currencyKey, scoreKey,
           adActionKey, adTypeKey, customEventKey, customValueKey);
}

// Keeps the flag that Enabled returns in step with the service's own switch.
void SdkAnalytics::SetEnabled(bool enabled) {
    areAnalyticsActive = enabled;
    SdkAnalyticsService::current->SetEventSubmission(enabled);
}

bool SdkAnalytics::Start() {
    SdkAnalyticsService::current->Initialise();
    return true;
}

void SdkAnalytics::OnSessionSuspended(bool suspended) {
    if (SkipEventBasedOnFlags(AnalyticEventTypes::SessionSuspended)) return;
    suspended ? SdkAnalyticsService::current->EndSession() : SdkAnalyticsService::current->StartSession();
}

// Arguments brings its own brackets, so it completes the call to event.Name. The lambda may
// capture by reference, because Send runs it before returning.
#define TRANSLATE(Name, Kind, Parameters, Arguments)                                                                   \
    AnalyticsResult SdkAnalytics::Name(AND_DATA_PARAMETER Parameters) {                                                \
        return Send(AnalyticEventTypes::Kind, eventData, [&](SdkEvent& event) { event.Name Arguments; });              \
    }
ANALYTIC_OPERATIONS(TRANSLATE)
#undef TRANSLATE

AnalyticsResult SdkAnalytics::Send(AnalyticEventTypes kind, const EventData& eventData,
                                   const std::function<void(SdkEvent&)>& translate) const {
    if (SkipEventBasedOnFlags(kind)) return AnalyticsResult::Ok;
    const std::string& name = customEventNames.Of(kind);
    SdkEvent event(*this, name, eventData);
    translate(event);
    // A refused event has sent nothing, and its data must not go out alone.
    if (event.WasRefused()) return AnalyticsResult::InvalidData;
    if (AreFlagsInMask(kind, sendSuppliedEventData)) SendEventData(name, eventData);
    return AnalyticsResult::Ok;
}

// An origin of "jump" with a "height" of 3 gives the design event "jump:height" with the value 3.
// A value that does not convert to a number is skipped, so the default of 0 never goes out in its
// place.
void SdkAnalytics::SendEventData(const std::string& origin, const EventData& eventData) const {
    for (const auto& [key, value] : eventData)
        if (float number; !IsIgnored(key) && TryGetConvertedValue(key, eventData, number, 0.0f))
            SdkAnalyticsService::current->DesignEvent(ConcatenateSections(origin, key, ":"), number);
}

// Both lists are matched exactly, including case. The own keys are read from the fields on each
// call, so a key that has been reconfigured is still held back.
bool SdkAnalytics::IsIgnored(const std::string& key) const {
    const std::string_view ownKeys[] = {currencyKey, scoreKey, adActionKey, adTypeKey, customEventKey, customValueKey};
    return std::ranges::count(ownKeys, key) || std::ranges::count(ignoreDataKeys, key);
}

// Trimming serves only the test, and a section that passes keeps its spaces. "a" and "  " give
// "a", with no colon left hanging.
std::string SdkAnalytics::ConcatenateSections(const EventText& left, const EventText& right,
                                              std::string_view deliminator) {
    const auto unlessBlank = [](const EventText& text) { return text && !Trim(*text).empty() ? text : std::nullopt; };
    return ConcatenateSections(deliminator, {unlessBlank(left), unlessBlank(right)});
}

// Only absent values go. A text that is present but empty keeps its place, so "a", "" and "b"
// joined by a colon give "a::b".
std::string SdkAnalytics::ConcatenateSections(std::string_view deliminator, const std::vector<EventValue>& values) {
    std::vector<std::string> sections;
    for (const EventValue& value : values)
        if (const EventText text = value.ToText()) sections.push_back(*text);
    return fmt::to_string(fmt::join(sections, deliminator));
}

}  // namespace Nolbrook::GeneralAnalytics::inline Systems
